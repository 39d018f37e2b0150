#include "history/AnswerHistory.h"

#include "domain/ChildKey.h"
#include "history/FactMemoryTable.h"
#include "history/SqlConnections.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSysInfo>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include <span>

namespace {

// Each step takes the file from the version at its index to the next; version 0 is a file with
// nothing in it yet. A new version appends a step and never edits an old one: files out there
// were made by it.
constexpr const char *toVersion1[] = {
    R"(CREATE TABLE tests (
        id                INTEGER PRIMARY KEY,
        child_name        TEXT    NOT NULL,
        child_key         TEXT    NOT NULL,
        mode              TEXT    NOT NULL,
        started_at        TEXT    NOT NULL,
        started_ms        INTEGER NOT NULL,
        problems_planned  INTEGER NOT NULL,
        ended_at          TEXT,
        ended_ms          INTEGER,
        problems_answered INTEGER,
        right_count       INTEGER,
        wrong_count       INTEGER,
        percentage        REAL,
        time_taken        TEXT,
        elapsed_seconds   REAL
    ))",
    R"(CREATE TABLE answers (
        id              INTEGER PRIMARY KEY,
        test_id         INTEGER NOT NULL REFERENCES tests(id),
        problem_number  INTEGER NOT NULL,
        operand1        TEXT    NOT NULL,
        sign            TEXT    NOT NULL,
        operand2        TEXT    NOT NULL,
        typed           TEXT    NOT NULL,
        expected        REAL    NOT NULL,
        correct         INTEGER NOT NULL,
        shown_at        TEXT    NOT NULL,
        checked_at      TEXT    NOT NULL,
        checked_ms      INTEGER NOT NULL,
        response_ms     INTEGER NOT NULL
    ))",
    "CREATE INDEX tests_by_child ON tests(child_key, started_ms)",
    "CREATE INDEX tests_by_child_mode ON tests(child_key, mode, started_ms)",
    "CREATE INDEX answers_by_test ON answers(test_id, problem_number)",
};

// Version 2: whether a test followed the review plan, and what each child's answers say of each
// fact. The answers already in the file are taken in for each child when its facts are first
// needed (AnswerHistory::factMemories), not here: for a classroom's history that is most of a
// minute, which would freeze the first test start after the upgrade.
constexpr const char *toVersion2[] = {
    "ALTER TABLE tests ADD COLUMN review_plan INTEGER NOT NULL DEFAULT 0",
    FactMemoryTable::createStatement,
};

// A random (version 4) UUID in SQLite's own SQL, for the rows recorded before each row had one.
#define ZIZOD_SQL_UUID                                                                             \
    "lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || "                            \
    "substr(hex(randomblob(2)), 2) || '-' || substr('89ab', 1 + abs(random()) % 4, 1) || "         \
    "substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))"

// Histories that can meet on a class server: every test and answer gets a UUID and the machine
// it was recorded on, a test's end becomes a row of its own (so recording only ever adds rows),
// and the outbox holds the records waiting for the class server, oldest first. Its numbers are
// never used twice (AUTOINCREMENT), so a courier that removes the numbers it delivered cannot
// remove a newer record that took the place of one.
constexpr const char *toVersion3[] = {
    "ALTER TABLE tests ADD COLUMN test_uuid TEXT",
    "ALTER TABLE tests ADD COLUMN machine TEXT NOT NULL DEFAULT ''",
    "UPDATE tests SET test_uuid = " ZIZOD_SQL_UUID,
    "CREATE UNIQUE INDEX tests_by_uuid ON tests(test_uuid)",
    "ALTER TABLE answers ADD COLUMN answer_uuid TEXT",
    "ALTER TABLE answers ADD COLUMN machine TEXT NOT NULL DEFAULT ''",
    "UPDATE answers SET answer_uuid = " ZIZOD_SQL_UUID,
    "CREATE UNIQUE INDEX answers_by_uuid ON answers(answer_uuid)",
    R"(CREATE TABLE test_ends (
        test_id           INTEGER PRIMARY KEY REFERENCES tests(id),
        machine           TEXT    NOT NULL,
        ended_at          TEXT    NOT NULL,
        ended_ms          INTEGER NOT NULL,
        problems_answered INTEGER NOT NULL,
        right_count       INTEGER NOT NULL,
        wrong_count       INTEGER NOT NULL,
        percentage        REAL    NOT NULL,
        time_taken        TEXT    NOT NULL,
        elapsed_seconds   REAL    NOT NULL
    ))",
    "INSERT INTO test_ends SELECT id, machine, ended_at, ended_ms, problems_answered, "
    "right_count, wrong_count, percentage, time_taken, elapsed_seconds FROM tests "
    "WHERE ended_at IS NOT NULL",
    "ALTER TABLE tests DROP COLUMN ended_at",
    "ALTER TABLE tests DROP COLUMN ended_ms",
    "ALTER TABLE tests DROP COLUMN problems_answered",
    "ALTER TABLE tests DROP COLUMN right_count",
    "ALTER TABLE tests DROP COLUMN wrong_count",
    "ALTER TABLE tests DROP COLUMN percentage",
    "ALTER TABLE tests DROP COLUMN time_taken",
    "ALTER TABLE tests DROP COLUMN elapsed_seconds",
    R"(CREATE TABLE outbox (
        seq    INTEGER PRIMARY KEY AUTOINCREMENT,
        kind   INTEGER NOT NULL,
        row_id INTEGER NOT NULL
    ))",
};
#undef ZIZOD_SQL_UUID

struct Migration
{
    std::span<const char *const> statements;
};

const Migration migrations[] = {{toVersion1}, {toVersion2}, {toVersion3}};

static_assert(std::size(migrations) == HistorySchema::version,
              "one migration step for every version after the empty file");

// Qt binds a null QString as SQL NULL, which the NOT NULL columns refuse; an empty name or
// typed text is still a text.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// Whether the statement failed because another connection held the file: SQLITE_BUSY, whose
// extended codes QSQLITE reports keep it in their low byte.
bool wasBusy(const QSqlQuery &query)
{
    constexpr int sqliteBusy = 5;
    return (query.lastError().nativeErrorCode().toInt() & 0xff) == sqliteBusy;
}

// The file's schema version and its tables' columns, one "table.column type" after another in a
// fixed order, read in one statement so both come from the same state of the file even while
// another copy is making the schema. SQLite's own tables are left out.
const QString shapeQuery = QStringLiteral(
    "SELECT (SELECT user_version FROM pragma_user_version), "
    "(SELECT group_concat(line, ',') FROM (SELECT m.name || '.' || c.name || ' ' || c.type AS "
    "line FROM sqlite_master AS m, pragma_table_info(m.name) AS c WHERE m.type = 'table' AND "
    "m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.name, c.cid))");

// The columns as shapeQuery lists them that a file of each version has, from 0 (nothing) up to
// the version this build writes: the steps above applied in turn to a database in memory, so the
// shape of every version follows from the steps alone.
const QStringList &columnsOfEachVersion()
{
    static const QStringList columns = [] {
        QStringList result;
        const QString name = SqlConnections::uniqueName(QStringLiteral("history"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            db.open();
            QSqlQuery query(db);
            for (int version = 0;; ++version) {
                query.exec(shapeQuery);
                query.next();
                result.append(query.value(1).toString());
                if (version == HistorySchema::version)
                    break;
                for (const char *statement : migrations[version].statements)
                    query.exec(QString::fromUtf8(statement));
            }
        }
        QSqlDatabase::removeDatabase(name);
        return result;
    }();
    return columns;
}

constexpr QFileDevice::Permissions othersPermissions =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A child's answers are for the account's owner alone: group and others lose every permission
// on path, and the owner keeps what it had (a folder or file made read-only stays read-only).
void keepToOwner(const QString &path)
{
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    if (permissions & othersPermissions)
        QFile::setPermissions(path, permissions & ~othersPermissions);
}

// Makes folder and any folder missing above it, each readable by the owner alone.
bool makePrivateFolder(const QString &folder)
{
    QStringList missing;
    for (QString path = QDir::cleanPath(folder); !QFileInfo::exists(path);
         path = QFileInfo(path).path())
        missing.append(path);
    if (!QDir().mkpath(folder))
        return false;
    for (const QString &made : std::as_const(missing))
        keepToOwner(made);
    return true;
}

} // namespace

AnswerHistory::AnswerHistory(const QString &filePath, int busyTimeoutMs)
    : m_filePath(filePath), m_connectionName(SqlConnections::uniqueName(QStringLiteral("history"))),
      m_busyTimeoutMs(busyTimeoutMs), m_machine(QSysInfo::machineHostName())
{}

AnswerHistory::~AnswerHistory()
{
    close();
}

QString AnswerHistory::userFilePath()
{
    return HistorySchema::userFilePath();
}

bool AnswerHistory::open()
{
    close();
    m_error.clear();
    if (setUp())
        return true;
    close();
    return false;
}

bool AnswerHistory::setUp()
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!makePrivateFolder(folder))
        return fail(QCoreApplication::translate("AnswerHistory", "the folder %1 cannot be created")
                        .arg(folder));
    keepToOwner(folder);
    if (QFileInfo(m_filePath).isDir())
        return fail(
            QCoreApplication::translate("AnswerHistory", "a folder is in the file's place"));
    // A new file is made readable by the owner alone before SQLite opens it; SQLite gives its
    // write-ahead log and shared memory files the database file's permissions. An empty file is
    // an empty database to SQLite. Another copy making it at the same moment is no failure.
    if (!QFileInfo::exists(m_filePath)) {
        QFile file(m_filePath);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            file.close();
    }

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_filePath);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    if (!m_db.open())
        return fail(SqlConnections::reason(m_db.lastError()));

    // Look before changing anything: a file this program does not understand is left exactly
    // as it is, journal mode included.
    if (!understoodVersion())
        return false;
    // A history made before its files were kept private is carried over to the same modes.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        keepToOwner(m_filePath + suffix);

    // Write-ahead logging lets the progress program read while a test is recorded, and makes a
    // commit a single append to the log. Switching to it needs the file to itself, and SQLite
    // does not wait for that as it waits for a lock: another copy opening the new file at the
    // same moment makes it busy at once. So wait here, as long as for any other lock.
    QSqlQuery pragma(m_db);
    const QDeadlineTimer deadline(m_busyTimeoutMs);
    while (!pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !pragma.next()) {
        if (!wasBusy(pragma) || deadline.hasExpired())
            return failQuery(pragma);
        QThread::msleep(5);
    }
    if (pragma.value(0).toString() != QLatin1String("wal"))
        return fail(QCoreApplication::translate("AnswerHistory",
                                                "it cannot be switched to write-ahead logging"));
    pragma.finish();
    // NORMAL: a commit is written to the write-ahead log before the call returns, so a program
    // killed at any moment loses nothing it recorded, and the file stays whole even through a power
    // cut; only the flush to the disk waits for the next checkpoint. FULL would flush on every
    // answer, which on a slow disk costs the child milliseconds at each Enter (bench_history).
    if (!run(QStringLiteral("PRAGMA synchronous = NORMAL")) ||
        !run(QStringLiteral("PRAGMA foreign_keys = ON")) || !migrate())
        return false;

    if (m_outbox && !keepOutbox())
        return false;

    m_insertTest = prepare(
        QStringLiteral("INSERT INTO tests (child_name, child_key, mode, started_at, started_ms, "
                       "problems_planned, review_plan, test_uuid, machine) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    m_insertAnswer = prepare(QStringLiteral(
        "INSERT INTO answers (test_id, problem_number, operand1, sign, operand2, typed, expected, "
        "correct, shown_at, checked_at, checked_ms, response_ms, answer_uuid, machine) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // A test's end is a row of its own, added once: none for a test that is not in the file or
    // has ended already.
    m_finishTest = prepare(QStringLiteral(
        "INSERT INTO test_ends (test_id, machine, ended_at, ended_ms, problems_answered, "
        "right_count, wrong_count, percentage, time_taken, elapsed_seconds) "
        "SELECT id, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM tests WHERE id = ? "
        "AND NOT EXISTS (SELECT 1 FROM test_ends WHERE test_id = tests.id)"));
    m_childOfTest = prepare(QStringLiteral("SELECT child_key FROM tests WHERE id = ?"));
    m_selectMemory = prepare(FactMemoryTable::selectSql());
    m_upsertMemory = prepare(FactMemoryTable::upsertSql());
    return m_insertTest && m_insertAnswer && m_finishTest && m_childOfTest && m_selectMemory &&
           m_upsertMemory;
}

bool AnswerHistory::keepOutbox()
{
    // Triggers of this connection alone (TEMP), so only a program that delivers to a class
    // server fills the outbox, and each record and its place in the outbox are one statement:
    // committed together or not at all.
    static const char *const triggers[] = {
        "CREATE TEMP TRIGGER IF NOT EXISTS outbox_tests AFTER INSERT ON main.tests "
        "BEGIN INSERT INTO outbox (kind, row_id) VALUES (0, new.id); END",
        "CREATE TEMP TRIGGER IF NOT EXISTS outbox_answers AFTER INSERT ON main.answers "
        "BEGIN INSERT INTO outbox (kind, row_id) VALUES (1, new.id); END",
        "CREATE TEMP TRIGGER IF NOT EXISTS outbox_test_ends AFTER INSERT ON main.test_ends "
        "BEGIN INSERT INTO outbox (kind, row_id) VALUES (2, new.test_id); END",
    };
    for (const char *trigger : triggers) {
        if (!run(QString::fromUtf8(trigger)))
            return false;
    }
    return true;
}

bool AnswerHistory::migrate()
{
    for (;;) {
        // IMMEDIATE takes the write lock before the version is read, so two copies starting
        // together migrate once.
        if (!run(QStringLiteral("BEGIN IMMEDIATE")))
            return false;
        const std::optional<int> fileVersion = understoodVersion();
        const bool upToDate = fileVersion == HistorySchema::version;
        bool applied = fileVersion.has_value();
        if (applied && !upToDate) {
            const Migration &step = migrations[*fileVersion];
            for (const char *statement : step.statements)
                applied = applied && run(QString::fromUtf8(statement));
        }
        // Written even when it stays the same: a real write is the one way to learn now, rather
        // than at the first answer, that the file cannot be written. A read-only file in WAL mode
        // still grants BEGIN IMMEDIATE.
        applied = applied &&
                  run(QStringLiteral("PRAGMA user_version = %1")
                          .arg(upToDate ? *fileVersion : *fileVersion + 1)) &&
                  run(QStringLiteral("COMMIT"));
        if (!applied) {
            // A failed statement may already have ended the transaction; either way nothing of
            // the step stays, and the error kept is the one that stopped it.
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
            return false;
        }
        if (upToDate)
            return true;
    }
}

std::optional<int> AnswerHistory::understoodVersion()
{
    QSqlQuery query(m_db);
    if (!query.exec(shapeQuery) || !query.next()) {
        failQuery(query);
        return std::nullopt;
    }
    const int fileVersion = query.value(0).toInt();
    if (fileVersion > HistorySchema::version) {
        fail(QCoreApplication::translate(
                 "AnswerHistory",
                 "it was made by a newer version of the program (schema version %1, "
                 "this one knows up to %2); it is left as it is")
                 .arg(fileVersion)
                 .arg(HistorySchema::version));
        return std::nullopt;
    }
    if (fileVersion < 0) {
        fail(QCoreApplication::translate(
                 "AnswerHistory",
                 "its schema version %1 is not one this program made; it is left as it "
                 "is")
                 .arg(fileVersion));
        return std::nullopt;
    }
    // Another program's database may carry any version number: its tables and columns must be
    // the ones that version has, or nothing in it is touched.
    if (query.value(1).toString() != columnsOfEachVersion().value(fileVersion)) {
        fail(QCoreApplication::translate(
            "AnswerHistory", "it holds tables this program did not make; it is left as it is"));
        return std::nullopt;
    }
    return fileVersion;
}

std::optional<QSqlQuery> AnswerHistory::prepare(const QString &statement)
{
    QSqlQuery query(m_db);
    if (!query.prepare(statement)) {
        failQuery(query);
        return std::nullopt;
    }
    return query;
}

bool AnswerHistory::isOpen() const
{
    return m_insertTest.has_value();
}

std::optional<qint64> AnswerHistory::startTest(const TestStarted &test)
{
    if (!isOpen()) {
        fail(QCoreApplication::translate("AnswerHistory", "it is not open"));
        return std::nullopt;
    }
    if (!test.startedAt.isValid()) {
        fail(QCoreApplication::translate("AnswerHistory", "a test needs the time it started"));
        return std::nullopt;
    }
    QSqlQuery &query = *m_insertTest;
    query.bindValue(0, text(ChildKey::displayName(test.childName)));
    query.bindValue(1, text(ChildKey::of(test.childName)));
    query.bindValue(2, text(test.mode));
    query.bindValue(3, HistorySchema::isoText(test.startedAt));
    query.bindValue(4, test.startedAt.toMSecsSinceEpoch());
    query.bindValue(5, test.problemsPlanned);
    query.bindValue(6, test.reviewPlan ? 1 : 0);
    query.bindValue(7, QUuid::createUuid().toString(QUuid::WithoutBraces));
    query.bindValue(8, text(m_machine));
    if (!execute(query))
        return std::nullopt;
    const qint64 id = query.lastInsertId().toLongLong();
    recorded();
    return id;
}

bool AnswerHistory::recordAnswer(qint64 testId, const AnswerJudged &answer)
{
    if (!isOpen())
        return fail(QCoreApplication::translate("AnswerHistory", "it is not open"));
    if (!answer.shownAt.isValid() || !answer.checkedAt.isValid())
        return fail(QCoreApplication::translate(
            "AnswerHistory", "an answer needs the times it was shown and checked"));
    QSqlQuery &query = *m_insertAnswer;
    query.bindValue(0, testId);
    query.bindValue(1, answer.problemNumber);
    query.bindValue(2, text(answer.operand1));
    query.bindValue(3, text(answer.sign));
    query.bindValue(4, text(answer.operand2));
    query.bindValue(5, text(answer.typed));
    query.bindValue(6, answer.expected);
    query.bindValue(7, answer.correct ? 1 : 0);
    query.bindValue(8, HistorySchema::isoText(answer.shownAt));
    query.bindValue(9, HistorySchema::isoText(answer.checkedAt));
    query.bindValue(10, answer.checkedAt.toMSecsSinceEpoch());
    query.bindValue(11, answer.responseMs);
    query.bindValue(12, QUuid::createUuid().toString(QUuid::WithoutBraces));
    query.bindValue(13, text(m_machine));
    // The answer and what it changes in the fact's memory are committed together, so a kill
    // between them cannot leave the memory behind the answers.
    if (!run(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (!execute(query) || !rememberFact(testId, answer)) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!run(QStringLiteral("COMMIT"))) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    recorded();
    return true;
}

bool AnswerHistory::rememberFact(qint64 testId, const AnswerJudged &answer)
{
    const std::optional<Fact> fact =
        Fact::fromCaptions(answer.operand1, answer.sign, answer.operand2);
    if (!fact)
        return true;
    QSqlQuery &child = *m_childOfTest;
    child.bindValue(0, testId);
    if (!child.exec())
        return failQuery(child);
    if (!child.next())
        return fail(QStringLiteral("there is no test %1 in it").arg(testId));
    const QString childKey = child.value(0).toString();
    child.finish();
    // The day as the file's time texts give it, so that the memory rebuilt from the rows holds
    // the same.
    const qint64 day = FactMemoryTable::dayOf(HistorySchema::isoText(answer.checkedAt));
    if (!FactMemoryTable::add(*m_selectMemory, *m_upsertMemory, childKey, *fact, answer.correct,
                              answer.responseMs, answer.checkedAt.toMSecsSinceEpoch(), day))
        return failQuery(m_upsertMemory->lastError().isValid() ? *m_upsertMemory : *m_selectMemory);
    return true;
}

bool AnswerHistory::rememberAllFactsOf(const QString &childKey)
{
    const std::optional<bool> complete = FactMemoryTable::isComplete(m_db, childKey);
    if (!complete)
        return fail(QStringLiteral("the facts' memory cannot be read"));
    if (*complete)
        return true;
    // Another copy of the program may fill the same child meanwhile: either way the rows are the
    // ones all of the child's answers make.
    if (!run(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (!FactMemoryTable::fill(m_db, childKey)) {
        fail(QStringLiteral("the facts' memory cannot be made from the answers"));
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!run(QStringLiteral("COMMIT"))) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

std::optional<QHash<Fact, FactMemory>> AnswerHistory::factMemories(const QString &childName,
                                                                   Mode mode)
{
    if (!isOpen()) {
        fail(QStringLiteral("it is not open"));
        return std::nullopt;
    }
    const QString childKey = ChildKey::of(childName);
    if (!rememberAllFactsOf(childKey))
        return std::nullopt;
    auto memories = FactMemoryTable::read(m_db, childKey, mode);
    if (!memories)
        fail(QStringLiteral("the facts' memory cannot be read"));
    return memories;
}

bool AnswerHistory::finishTest(qint64 testId, const TestFinished &result)
{
    if (!isOpen())
        return fail(QCoreApplication::translate("AnswerHistory", "it is not open"));
    if (!result.endedAt.isValid())
        return fail(QCoreApplication::translate("AnswerHistory", "a test needs the time it ended"));
    QSqlQuery &query = *m_finishTest;
    query.bindValue(0, text(m_machine));
    query.bindValue(1, HistorySchema::isoText(result.endedAt));
    query.bindValue(2, result.endedAt.toMSecsSinceEpoch());
    query.bindValue(3, result.problemsAnswered);
    query.bindValue(4, result.right);
    query.bindValue(5, result.wrong);
    query.bindValue(6, result.percentage);
    query.bindValue(7, text(result.timeTaken));
    query.bindValue(8, result.elapsedSeconds);
    query.bindValue(9, testId);
    if (!execute(query))
        return false;
    if (query.numRowsAffected() != 1)
        return fail(
            QCoreApplication::translate("AnswerHistory", "there is no unfinished test %1 in it")
                .arg(testId));
    recorded();
    return true;
}

void AnswerHistory::setMachine(const QString &machine)
{
    m_machine = machine;
}

void AnswerHistory::setOutbox(bool keep)
{
    m_outbox = keep;
}

void AnswerHistory::setRecordedHandler(std::function<void()> handler)
{
    m_recorded = std::move(handler);
}

void AnswerHistory::recorded()
{
    if (m_outbox && m_recorded)
        m_recorded();
}

QString AnswerHistory::filePath() const
{
    return m_filePath;
}

QString AnswerHistory::errorString() const
{
    return m_error;
}

QString AnswerHistory::failureReason() const
{
    return m_error.isEmpty() ? QString() : m_reason;
}

bool AnswerHistory::run(const QString &statement)
{
    QSqlQuery query(m_db);
    return query.exec(statement) || failQuery(query);
}

bool AnswerHistory::execute(QSqlQuery &query)
{
    if (!query.exec())
        return failQuery(query);
    m_error.clear();
    return true;
}

bool AnswerHistory::fail(const QString &what)
{
    m_reason = what;
    m_error =
        QCoreApplication::translate("AnswerHistory", "The answer history %1 cannot be used: %2.")
            .arg(QDir::toNativeSeparators(m_filePath), what);
    return false;
}

bool AnswerHistory::failQuery(const QSqlQuery &query)
{
    return fail(SqlConnections::reason(query.lastError()));
}

void AnswerHistory::close()
{
    // Every query and handle on the connection goes before the connection itself.
    m_insertTest.reset();
    m_insertAnswer.reset();
    m_finishTest.reset();
    m_childOfTest.reset();
    m_selectMemory.reset();
    m_upsertMemory.reset();
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}
