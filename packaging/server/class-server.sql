-- The class server's schema: the tests and answers the practice programs of a school deliver,
-- and who may do what with them. Run once in the class database by its owner (the setup command
-- does: zizodaved-class-setup create); running it again changes nothing.
--
-- Every machine only ever adds rows, each with a globally unique id made where it was recorded,
-- so a row delivered twice is the same row (INSERT ... ON CONFLICT DO NOTHING) and nothing a
-- machine sends can change or remove what is already there.
--
-- Roles:
--   zizodaved_machine  the group of the roles the lab machines log in as. Each member belongs to
--                      one class (zizodaved.members) and may insert that class's rows and
--                      nothing else: no select, update or delete of any row.
--   zizodaved_teacher  the group of the teachers' roles. Each member may read the rows of the
--                      classes zizodaved.members gives it, and change nothing.
-- Row-level security is forced, so it holds for the tables' owner too; only a superuser or a
-- role made with BYPASSRLS (the administrator) sees past it.

BEGIN;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zizodaved_machine') THEN
        CREATE ROLE zizodaved_machine NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zizodaved_teacher') THEN
        CREATE ROLE zizodaved_teacher NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS zizodaved;
REVOKE ALL ON SCHEMA zizodaved FROM PUBLIC;
GRANT USAGE ON SCHEMA zizodaved TO zizodaved_machine, zizodaved_teacher;

CREATE TABLE IF NOT EXISTS zizodaved.classes (
    class text PRIMARY KEY CHECK (class <> '')
);

-- Which class a machine role inserts for (kind 'machine', one class a role), and which classes
-- a teacher reads (kind 'teacher', any number).
CREATE TABLE IF NOT EXISTS zizodaved.members (
    role_name name NOT NULL,
    class     text NOT NULL REFERENCES zizodaved.classes ON DELETE CASCADE,
    kind      text NOT NULL CHECK (kind IN ('machine', 'teacher')),
    PRIMARY KEY (role_name, kind, class)
);
CREATE UNIQUE INDEX IF NOT EXISTS one_class_a_machine_role
    ON zizodaved.members (role_name) WHERE kind = 'machine';

-- A test as it started. The times are as the machine recorded them: the local time with its UTC
-- offset, and milliseconds since the epoch for ordering and periods.
CREATE TABLE IF NOT EXISTS zizodaved.tests (
    test_uuid        uuid    PRIMARY KEY,
    class            text    NOT NULL REFERENCES zizodaved.classes,
    machine          text    NOT NULL,
    child_name       text    NOT NULL,
    child_key        text    NOT NULL,
    mode             text    NOT NULL,
    started_at       text    NOT NULL,
    started_ms       bigint  NOT NULL,
    problems_planned integer NOT NULL,
    received_at      timestamptz NOT NULL DEFAULT now(),
    UNIQUE (test_uuid, class)
);
CREATE INDEX IF NOT EXISTS tests_by_class ON zizodaved.tests (class, child_key, started_ms);
-- A teacher's view reads a class's tests of a stretch of time, whichever the child: this one
-- finds them in the order they started, with the child and the test's id in the index itself.
CREATE INDEX IF NOT EXISTS tests_by_class_time
    ON zizodaved.tests (class, started_ms) INCLUDE (child_key, test_uuid);

-- A test's end, added when the test ends: a test without one was left unfinished.
CREATE TABLE IF NOT EXISTS zizodaved.test_ends (
    test_uuid         uuid    PRIMARY KEY,
    class             text    NOT NULL,
    machine           text    NOT NULL,
    ended_at          text    NOT NULL,
    ended_ms          bigint  NOT NULL,
    problems_answered integer NOT NULL,
    right_count       integer NOT NULL,
    wrong_count       integer NOT NULL,
    percentage        double precision NOT NULL,
    time_taken        text    NOT NULL,
    elapsed_seconds   double precision NOT NULL,
    received_at       timestamptz NOT NULL DEFAULT now(),
    FOREIGN KEY (test_uuid, class) REFERENCES zizodaved.tests (test_uuid, class)
);

CREATE TABLE IF NOT EXISTS zizodaved.answers (
    answer_uuid    uuid    PRIMARY KEY,
    test_uuid      uuid    NOT NULL,
    class          text    NOT NULL,
    machine        text    NOT NULL,
    problem_number integer NOT NULL,
    operand1       text    NOT NULL,
    sign           text    NOT NULL,
    operand2       text    NOT NULL,
    typed          text    NOT NULL,
    expected       double precision NOT NULL,
    correct        boolean NOT NULL,
    shown_at       text    NOT NULL,
    checked_at     text    NOT NULL,
    checked_ms     bigint  NOT NULL,
    response_ms    bigint  NOT NULL,
    received_at    timestamptz NOT NULL DEFAULT now(),
    -- An answer belongs to a test of its own class.
    FOREIGN KEY (test_uuid, class) REFERENCES zizodaved.tests (test_uuid, class)
);
CREATE INDEX IF NOT EXISTS answers_by_test ON zizodaved.answers (test_uuid, problem_number);
-- A test has about 20 answers. Left to its sample of the table, the planner guesses hundreds
-- and reads a class's week as a scan of every test in the school.
ALTER TABLE zizodaved.answers ALTER COLUMN test_uuid SET (n_distinct = -0.05);

-- Nothing for anyone but what is granted below.
REVOKE ALL ON ALL TABLES IN SCHEMA zizodaved FROM PUBLIC;
GRANT SELECT ON zizodaved.members TO zizodaved_machine, zizodaved_teacher;
GRANT INSERT ON zizodaved.tests, zizodaved.test_ends, zizodaved.answers TO zizodaved_machine;
GRANT SELECT ON zizodaved.classes, zizodaved.tests, zizodaved.test_ends, zizodaved.answers
    TO zizodaved_teacher;

-- A role sees its own memberships and no one else's: the policies below look them up as the
-- role that asks.
ALTER TABLE zizodaved.members ENABLE ROW LEVEL SECURITY;
ALTER TABLE zizodaved.members FORCE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS own_rows ON zizodaved.members;
CREATE POLICY own_rows ON zizodaved.members FOR SELECT
    TO zizodaved_machine, zizodaved_teacher
    USING (role_name = current_user);

ALTER TABLE zizodaved.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE zizodaved.classes FORCE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS teacher_reads ON zizodaved.classes;
CREATE POLICY teacher_reads ON zizodaved.classes FOR SELECT TO zizodaved_teacher
    USING (class IN (SELECT m.class FROM zizodaved.members m
                     WHERE m.role_name = current_user AND m.kind = 'teacher'));

-- The same two rules on each table of rows: a machine inserts rows of its own class, a teacher
-- reads rows of the classes given to it. No policy allows an update or a delete, so with row
-- security forced nobody but a superuser can do either, whatever is granted.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['tests', 'test_ends', 'answers'] LOOP
        EXECUTE format('ALTER TABLE zizodaved.%I ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('ALTER TABLE zizodaved.%I FORCE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS machine_inserts ON zizodaved.%I', t);
        EXECUTE format('CREATE POLICY machine_inserts ON zizodaved.%I FOR INSERT '
                       'TO zizodaved_machine WITH CHECK (class IN ('
                       'SELECT m.class FROM zizodaved.members m '
                       'WHERE m.role_name = current_user AND m.kind = ''machine''))', t);
        EXECUTE format('DROP POLICY IF EXISTS teacher_reads ON zizodaved.%I', t);
        EXECUTE format('CREATE POLICY teacher_reads ON zizodaved.%I FOR SELECT '
                       'TO zizodaved_teacher USING (class IN ('
                       'SELECT m.class FROM zizodaved.members m '
                       'WHERE m.role_name = current_user AND m.kind = ''teacher''))', t);
    END LOOP;
END
$$;

COMMIT;
