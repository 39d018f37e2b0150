/*
 * Writes history rows straight into an SQLite file whose schema the practice program's writer has
 * already made, over a connection of its own with a unique name. The inserts for tests, test ends
 * and answers are prepared on first use and reused, binding values in column order with a fresh
 * UUID and an empty machine for each row. addFinishedTest works out a test's totals from its
 * answers, then calls addTest and addAnswer. begin and commit wrap many such calls in one
 * transaction.
 */
#include "HistoryFixture.h"

#include "domain/ChildKey.h"
#include "history/AnswerHistory.h"
#include "history/FactMemoryTable.h"
#include "history/HistorySchema.h"
#include "history/SqlConnections.h"
#include "practice/Scoring.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

// Runs a query whose values are already bound; on failure it prints what was being done with the
// driver's message and returns false.
bool run(QSqlQuery &query, const char *what)
{
    if (query.exec())
        return true;
    qWarning("HistoryFixture: %s failed: %s", what, qPrintable(query.lastError().text()));
    return false;
}

// A null QString binds as SQL NULL; the columns want the empty text.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

HistoryFixture::HistoryFixture(const QString &path)
    : m_connection(SqlConnections::uniqueName(QStringLiteral("fixture"))), m_path(path)
{
    // The practice program's own writer makes the file and its schema, so the fixtures are laid
    // out exactly as the histories the progress program meets.
    {
        // The writer lives only in this block and is destroyed before the fixture's own connection
        // opens the same file.
        AnswerHistory writer(path);
        if (!writer.open())
            qWarning("HistoryFixture: %s", qPrintable(writer.errorString()));
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(path);
    if (!database.open())
        qWarning("HistoryFixture: cannot open %s: %s", qPrintable(path),
                 qPrintable(database.lastError().text()));
}

HistoryFixture::~HistoryFixture()
{
    // Prepared queries hold the connection, so they go first; removeDatabase warns about a
    // connection still in use.
    m_insertTest.reset();
    m_insertEnd.reset();
    m_insertAnswer.reset();
    {
        // This copy of the handle must be gone before removeDatabase, hence the inner scope.
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString HistoryFixture::isoText(qint64 msSinceEpoch)
{
    return HistorySchema::isoText(QDateTime::fromMSecsSinceEpoch(msSinceEpoch));
}

HistoryFixture::Answer HistoryFixture::answer(const QString &first, const QString &sign,
                                              const QString &second, double expected,
                                              const QString &typed, qint64 responseMs,
                                              qint64 checkedMs)
{
    Answer answer;
    answer.operand1 = first;
    answer.sign = sign;
    answer.operand2 = second;
    answer.expected = expected;
    answer.typed = typed;
    // Right when the typed text reads as the expected number: typed "12" against 12.0 is right;
    // empty or unreadable text reads as 0.
    answer.correct = typed.toDouble() == expected;
    answer.responseMs = responseMs;
    answer.checkedMs = checkedMs;
    // Shown is worked out backwards: checked 10000 and response 2500 give shown 7500; with
    // checkedMs left at 0 it is -responseMs.
    answer.shownMs = checkedMs - responseMs;
    return answer;
}

qint64 HistoryFixture::addTest(const Test &test)
{
    // Both statements are prepared together on the first test, finished or not, and reused for
    // every later call.
    if (!m_insertTest) {
        m_insertTest = std::make_unique<QSqlQuery>(database());
        m_insertTest->prepare(
            QStringLiteral("INSERT INTO tests (child_name, child_key, mode, started_at, "
                           "started_ms, problems_planned, review_plan, test_uuid, machine)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, '')"));
        m_insertEnd = std::make_unique<QSqlQuery>(database());
        m_insertEnd->prepare(
            QStringLiteral("INSERT INTO test_ends (test_id, machine, ended_at, ended_ms, "
                           "problems_answered, right_count, wrong_count, percentage, time_taken,"
                           " elapsed_seconds) VALUES (?, '', ?, ?, ?, ?, ?, ?, ?, ?)"));
    }
    // Values are bound in the INSERT's column order; machine is the literal empty text and takes
    // no binding.
    QSqlQuery &query = *m_insertTest;
    query.addBindValue(text(ChildKey::displayName(test.childName)));
    query.addBindValue(text(ChildKey::of(test.childName)));
    query.addBindValue(text(test.mode));
    query.addBindValue(isoText(test.startedMs));
    query.addBindValue(test.startedMs);
    query.addBindValue(test.problemsPlanned);
    query.addBindValue(test.reviewPlan ? 1 : 0);
    query.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!run(query, "adding a test"))
        return -1;
    const qint64 id = query.lastInsertId().toLongLong();
    // An unfinished test stops here, with a tests row but no test_ends row.
    if (!test.finished)
        return id;
    QSqlQuery &end = *m_insertEnd;
    end.addBindValue(id);
    end.addBindValue(isoText(test.endedMs));
    end.addBindValue(test.endedMs);
    end.addBindValue(test.problemsAnswered);
    end.addBindValue(test.right);
    end.addBindValue(test.wrong);
    end.addBindValue(test.percentage);
    end.addBindValue(text(test.timeTaken));
    end.addBindValue(test.elapsedSeconds);
    // When this insert fails the caller gets -1, though the tests row just added stays unless a
    // surrounding transaction is rolled back.
    if (!run(end, "adding a test's end"))
        return -1;
    return id;
}

qint64 HistoryFixture::addAnswer(qint64 testId, const Answer &answer)
{
    if (!m_insertAnswer) {
        m_insertAnswer = std::make_unique<QSqlQuery>(database());
        m_insertAnswer->prepare(
            QStringLiteral("INSERT INTO answers (test_id, problem_number, operand1, sign, "
                           "operand2, typed, expected,"
                           " correct, shown_at, checked_at, checked_ms, response_ms, answer_uuid,"
                           " machine) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"));
    }
    QSqlQuery &query = *m_insertAnswer;
    query.addBindValue(testId);
    query.addBindValue(answer.problemNumber);
    query.addBindValue(text(answer.operand1));
    query.addBindValue(text(answer.sign));
    query.addBindValue(text(answer.operand2));
    query.addBindValue(text(answer.typed));
    query.addBindValue(answer.expected);
    query.addBindValue(answer.correct ? 1 : 0);
    // Both instants go in as ISO text; only the check is also stored in milliseconds.
    query.addBindValue(isoText(answer.shownMs));
    query.addBindValue(isoText(answer.checkedMs));
    query.addBindValue(answer.checkedMs);
    query.addBindValue(answer.responseMs);
    query.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!run(query, "adding an answer"))
        return -1;
    return query.lastInsertId().toLongLong();
}

qint64 HistoryFixture::addFinishedTest(const QString &childName, const QString &mode,
                                       qint64 startedMs, const QList<Answer> &answers)
{
    Test test;
    test.childName = childName;
    test.mode = mode;
    test.startedMs = startedMs;
    // Planned and answered are both the number of answers, so the test reads as done in full.
    test.problemsPlanned = int(answers.size());
    test.problemsAnswered = int(answers.size());
    for (const Answer &answer : answers)
        (answer.correct ? test.right : test.wrong) += 1;
    // With no answers the test ends as it starts, so elapsed is 0; otherwise start 1000 and last
    // check 61000 give 60.0 seconds.
    test.endedMs = answers.isEmpty() ? startedMs : answers.back().checkedMs;
    test.percentage = Scoring::percentCorrect(test.right, test.problemsAnswered);
    test.elapsedSeconds = double(test.endedMs - startedMs) / 1000.0;
    test.timeTaken = Scoring::timePhrase(float(test.elapsedSeconds));
    // The answers go in under whatever id addTest returned; each failure is only printed.
    const qint64 id = addTest(test);
    for (const Answer &answer : answers)
        addAnswer(id, answer);
    return id;
}

bool HistoryFixture::begin()
{
    // Rows added between begin and commit go in as one transaction on the fixture's connection.
    return database().transaction();
}

bool HistoryFixture::commit()
{
    return database().commit();
}

bool HistoryFixture::rememberFacts()
{
    QSqlDatabase db = database();
    // Stops at the first step that fails, so commit runs only after the rebuild succeeded.
    return db.transaction() && FactMemoryTable::rebuild(db) && db.commit();
}

bool HistoryFixture::downgradeToVersion1()
{
    // Order matters: the UPDATE copies each test's end into tests before test_ends is dropped,
    // with NULLs where a test had no end row. The indexes go before the columns they cover, since
    // SQLite will not drop an indexed column.
    static const char *const statements[] = {
        "ALTER TABLE tests ADD COLUMN ended_at TEXT",
        "ALTER TABLE tests ADD COLUMN ended_ms INTEGER",
        "ALTER TABLE tests ADD COLUMN problems_answered INTEGER",
        "ALTER TABLE tests ADD COLUMN right_count INTEGER",
        "ALTER TABLE tests ADD COLUMN wrong_count INTEGER",
        "ALTER TABLE tests ADD COLUMN percentage REAL",
        "ALTER TABLE tests ADD COLUMN time_taken TEXT",
        "ALTER TABLE tests ADD COLUMN elapsed_seconds REAL",
        "UPDATE tests SET (ended_at, ended_ms, problems_answered, right_count, wrong_count, "
        "percentage, time_taken, elapsed_seconds) = (SELECT ended_at, ended_ms, "
        "problems_answered, right_count, wrong_count, percentage, time_taken, elapsed_seconds "
        "FROM test_ends WHERE test_id = tests.id)",
        "DROP TABLE test_ends",
        "DROP TABLE outbox",
        "DROP INDEX tests_by_uuid",
        "DROP INDEX answers_by_uuid",
        "ALTER TABLE tests DROP COLUMN test_uuid",
        "ALTER TABLE tests DROP COLUMN machine",
        "ALTER TABLE answers DROP COLUMN answer_uuid",
        "ALTER TABLE answers DROP COLUMN machine",
        "DROP TABLE fact_memory",
        "ALTER TABLE tests DROP COLUMN review_plan",
        "PRAGMA user_version = 1",
    };
    // Stops at the first failing statement; those already run stay applied unless the caller
    // opened a transaction.
    for (const char *statement : statements) {
        if (!exec(QString::fromLatin1(statement)))
            return false;
    }
    return true;
}

bool HistoryFixture::exec(const QString &sql)
{
    QSqlQuery query(database());
    if (query.exec(sql))
        return true;
    qWarning("HistoryFixture: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

QSqlDatabase HistoryFixture::database() const
{
    // Passing false returns the named connection without trying to reopen it.
    return QSqlDatabase::database(m_connection, false);
}
