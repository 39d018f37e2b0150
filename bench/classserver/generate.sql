-- A school's history for the class view's benchmark, made on the server itself: 300 children in
-- 10 classes of 30, each doing 1,667 tests of 20 problems over two school years up to :now_ms
-- (10,002,000 answers), in the order the machines would have delivered them. Facts come from the
-- tables (sums and differences to 20, times tables and divisions to 12), mostly right, more so as
-- the years go by, with answers taking 1 to 8 seconds.
--
--   psql -v now_ms=... -f generate.sql DATABASE      (as a superuser, into an empty class database)
\set ON_ERROR_STOP 1
SET session_replication_role = replica; -- no foreign-key checks row by row while loading
SET synchronous_commit = off;

-- Loading is quicker without the indexes; class-server.sql makes them again afterwards.
ALTER TABLE zizodaved.answers DROP CONSTRAINT IF EXISTS answers_test_uuid_class_fkey;
ALTER TABLE zizodaved.test_ends DROP CONSTRAINT IF EXISTS test_ends_test_uuid_class_fkey;
ALTER TABLE zizodaved.answers DROP CONSTRAINT IF EXISTS answers_pkey;
ALTER TABLE zizodaved.test_ends DROP CONSTRAINT IF EXISTS test_ends_pkey;
DO $$
DECLARE
    index_name text;
BEGIN
    FOR index_name IN SELECT indexname FROM pg_indexes
        WHERE schemaname = 'zizodaved' AND tablename IN ('answers', 'test_ends')
    LOOP
        EXECUTE format('DROP INDEX zizodaved.%I', index_name);
    END LOOP;
END
$$;

INSERT INTO zizodaved.classes (class)
    SELECT 'class-' || lpad(k::text, 2, '0') FROM generate_series(0, 9) k
    ON CONFLICT DO NOTHING;

-- Each child starts at a minute of the morning of its own and keeps a mode for 40 tests.
INSERT INTO zizodaved.tests (test_uuid, class, machine, child_name, child_key, mode, started_at,
                             started_ms, problems_planned)
SELECT gen_random_uuid(), 'class-' || lpad((c / 30)::text, 2, '0'), 'lab-' || (c % 30),
       'Child ' || lpad(c::text, 3, '0'), 'child ' || lpad(c::text, 3, '0'),
       (ARRAY['Addition', 'Subtraction', 'Multiplication', 'Division'])[1 + (n / 40 + c) % 4],
       to_char(to_timestamp(s / 1000.0) AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS"+00:00"'),
       s, 20
FROM generate_series(0, 299) c, generate_series(0, 1666) n,
     LATERAL (SELECT :now_ms::bigint - 730::bigint * 86400000
                     + n::bigint * (730::bigint * 86400000 / 1667) + (c * 7919 % 3600) * 1000
                     AS s) start
ORDER BY s;

-- The answers, a month of tests at a time, in the order they were given.
DO $$
DECLARE
    first_ms bigint := (SELECT min(started_ms) FROM zizodaved.tests);
    last_ms bigint := (SELECT max(started_ms) FROM zizodaved.tests);
    span bigint := greatest(1, last_ms - first_ms);
    slice bigint := 30::bigint * 86400000;
    from_ms bigint;
BEGIN
    from_ms := first_ms;
    WHILE from_ms <= last_ms LOOP
        INSERT INTO zizodaved.answers (answer_uuid, test_uuid, class, machine, problem_number,
                                       operand1, sign, operand2, typed, expected, correct,
                                       shown_at, checked_at, checked_ms, response_ms)
        SELECT gen_random_uuid(), test_uuid, class, machine, p, op1::text, sign, op2::text,
               (CASE WHEN ok THEN answer ELSE answer + 1 + floor(w * 3)::int END)::text, answer,
               ok,
               to_char(to_timestamp((checked - ms) / 1000.0) AT TIME ZONE 'UTC',
                       'YYYY-MM-DD"T"HH24:MI:SS"+00:00"'),
               to_char(to_timestamp(checked / 1000.0) AT TIME ZONE 'UTC',
                       'YYYY-MM-DD"T"HH24:MI:SS"+00:00"'),
               checked, ms
        FROM (
            SELECT f.*, CASE WHEN ok THEN 1000 + floor(w * 3000)::int
                             ELSE 3000 + floor(w * 5000)::int END AS ms
            FROM (
                SELECT t.test_uuid, t.class, t.machine, p, t.started_ms + p * 9000 AS checked,
                       r.w,
                       r.v < 0.6 + 0.35 * (t.started_ms - first_ms)::float8 / span AS ok,
                       CASE t.mode WHEN 'Addition' THEN '+' WHEN 'Subtraction' THEN '-'
                                   WHEN 'Multiplication' THEN 'X' ELSE '/' END AS sign,
                       CASE t.mode
                           WHEN 'Addition' THEN r.a20
                           WHEN 'Subtraction' THEN r.a20
                           WHEN 'Multiplication' THEN r.a12
                           ELSE (1 + floor(r.u * 12)::int) * r.b12 END AS op1,
                       CASE t.mode
                           WHEN 'Addition' THEN floor(r.u * (21 - r.a20))::int
                           WHEN 'Subtraction' THEN floor(r.u * (r.a20 + 1))::int
                           WHEN 'Multiplication' THEN r.b12
                           ELSE 1 + floor(r.u * 12)::int END AS op2,
                       CASE t.mode
                           WHEN 'Addition' THEN r.a20 + floor(r.u * (21 - r.a20))::int
                           WHEN 'Subtraction' THEN r.a20 - floor(r.u * (r.a20 + 1))::int
                           WHEN 'Multiplication' THEN r.a12 * r.b12
                           ELSE r.b12 END AS answer
                FROM zizodaved.tests t
                CROSS JOIN generate_series(1, 20) p
                CROSS JOIN LATERAL (
                    SELECT floor(random() * 21)::int AS a20, floor(random() * 13)::int AS a12,
                           floor(random() * 13)::int AS b12, random() AS u, random() AS v,
                           random() AS w, p AS problem) r
                WHERE t.started_ms >= from_ms AND t.started_ms < from_ms + slice
                ORDER BY t.started_ms, p
            ) f
        ) g;
        RAISE NOTICE 'answers up to %', to_timestamp((from_ms + slice) / 1000.0);
        from_ms := from_ms + slice;
    END LOOP;
END
$$;

-- Every test but those of the last hour was finished.
INSERT INTO zizodaved.test_ends (test_uuid, class, machine, ended_at, ended_ms,
                                 problems_answered, right_count, wrong_count, percentage,
                                 time_taken, elapsed_seconds)
SELECT t.test_uuid, t.class, t.machine,
       to_char(to_timestamp(e.ended / 1000.0) AT TIME ZONE 'UTC',
               'YYYY-MM-DD"T"HH24:MI:SS"+00:00"'),
       e.ended, e.answered, e.right_count, e.answered - e.right_count,
       100.0 * e.right_count / e.answered, '3 Minute(s) and 0 Second(s).',
       (e.ended - t.started_ms) / 1000.0
FROM (SELECT test_uuid, max(checked_ms) + 1000 AS ended, count(*) AS answered,
             count(*) FILTER (WHERE correct) AS right_count
      FROM zizodaved.answers GROUP BY test_uuid) e
JOIN zizodaved.tests t USING (test_uuid)
WHERE t.started_ms < :now_ms::bigint - 3600000
ORDER BY t.started_ms;

-- The keys and checks again, then the schema's own indexes.
SET session_replication_role = DEFAULT;
ALTER TABLE zizodaved.answers ADD PRIMARY KEY (answer_uuid);
ALTER TABLE zizodaved.test_ends ADD PRIMARY KEY (test_uuid);
ALTER TABLE zizodaved.answers ADD FOREIGN KEY (test_uuid, class)
    REFERENCES zizodaved.tests (test_uuid, class);
ALTER TABLE zizodaved.test_ends ADD FOREIGN KEY (test_uuid, class)
    REFERENCES zizodaved.tests (test_uuid, class);
\ir ../../packaging/server/class-server.sql
VACUUM ANALYZE zizodaved.tests;
VACUUM ANALYZE zizodaved.test_ends;
VACUUM ANALYZE zizodaved.answers;
