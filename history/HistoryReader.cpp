#include "history/HistoryReader.h"

#include "history/HistoryRowChecks.h"
#include "history/HistorySchema.h"
#include "history/SqlConnections.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// One index seek per child instead of a pass over every test: the recursive step hops from one
// child key to the next in tests_by_child, and the newest spelling comes from the same index.
const char childrenSql[] =
    "WITH RECURSIVE keys(key) AS ("
    " SELECT MIN(child_key) FROM tests"
    " UNION ALL"
    " SELECT (SELECT MIN(child_key) FROM tests WHERE child_key > keys.key)"
    " FROM keys WHERE keys.key IS NOT NULL)"
    " SELECT key,"
    " (SELECT child_name FROM tests WHERE child_key = keys.key ORDER BY started_ms DESC LIMIT 1)"
    " FROM keys WHERE key IS NOT NULL";

// A test's end is a row of test_ends; a test without one was not finished.
const char testsSql[] =
    "SELECT t.id, t.child_name, t.mode, t.started_at, t.started_ms, t.problems_planned,"
    " e.ended_at, e.ended_ms, e.problems_answered, e.right_count, e.wrong_count, e.percentage,"
    " e.time_taken, e.elapsed_seconds, t.review_plan"
    " FROM tests AS t LEFT JOIN test_ends AS e ON e.test_id = t.id"
    " WHERE t.child_key = ? AND t.started_ms >= ? ORDER BY t.started_ms, t.id";

// Files of versions 1 and 2, which kept a test's end in the test's own row, as the practice
// program left them before it brought them up to date; version 1 has no plan either.
const char testsVersion2Sql[] =
    "SELECT id, child_name, mode, started_at, started_ms, problems_planned, ended_at, ended_ms,"
    " problems_answered, right_count, wrong_count, percentage, time_taken, elapsed_seconds,"
    " review_plan FROM tests WHERE child_key = ? AND started_ms >= ? ORDER BY started_ms, id";
const char testsVersion1Sql[] =
    "SELECT id, child_name, mode, started_at, started_ms, problems_planned, ended_at, ended_ms,"
    " problems_answered, right_count, wrong_count, percentage, time_taken, elapsed_seconds,"
    " 0 FROM tests WHERE child_key = ? AND started_ms >= ? ORDER BY started_ms, id";

// Without an ORDER BY the join runs on the two indexes alone; the answers are put in the order
// they were checked afterwards, which costs less than SQLite's temporary sort tree.
const char answersSql[] =
    "SELECT a.test_id, a.problem_number, a.operand1, a.sign, a.operand2, a.typed, a.expected,"
    " a.correct, a.checked_ms, a.response_ms, a.shown_at, a.checked_at"
    " FROM tests AS t JOIN answers AS a ON a.test_id = t.id"
    " WHERE t.child_key = ? AND t.started_ms >= ?";

// The same without the two ISO texts, which only the CSV export needs: on a child with years of
// answers the views open a quarter faster without them.
const char answersWithoutTimesSql[] =
    "SELECT a.test_id, a.problem_number, a.operand1, a.sign, a.operand2, a.typed, a.expected,"
    " a.correct, a.checked_ms, a.response_ms"
    " FROM tests AS t JOIN answers AS a ON a.test_id = t.id"
    " WHERE t.child_key = ? AND t.started_ms >= ?";

const char *sqlOf(HistoryReader::Query query, int version)
{
    switch (query) {
    case HistoryReader::Query::Children:
        return childrenSql;
    case HistoryReader::Query::Tests:
        return version == 1 ? testsVersion1Sql : version == 2 ? testsVersion2Sql : testsSql;
    case HistoryReader::Query::Answers:
        return answersSql;
    }
    return childrenSql;
}

} // namespace

HistoryReader::HistoryReader(const QString &path)
    : m_path(path), m_connection(SqlConnections::uniqueName(QStringLiteral("reader")))
{}

HistoryReader::~HistoryReader()
{
    close();
}

bool HistoryReader::open()
{
    close();
    const QFileInfo file(m_path);
    if (!file.exists()) {
        m_state = State::NoHistory;
        m_error = QCoreApplication::translate("HistoryReader", "No answers recorded yet.");
        return false;
    }
    if (file.isDir()) {
        fail(QCoreApplication::translate("HistoryReader", "it is a folder"));
        return false;
    }
    if (!file.isReadable()) {
        fail(QCoreApplication::translate("HistoryReader", "permission denied"));
        return false;
    }

    int version = 0;
    QString error;
    {
        // Read-only, so a fault here can never damage the practice program's records; the busy
        // timeout rides over the moment a writer checkpoints the journal.
        QSqlDatabase database = HistorySchema::addReadOnlyConnection(m_path, m_connection);
        if (!database.open()) {
            error = database.lastError().text();
        } else {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
                version = query.value(0).toInt();
            else
                error = query.lastError().text();
        }
    }
    if (!error.isEmpty()) {
        fail(error);
        return false;
    }
    if (version > HistorySchema::version) {
        fail(QCoreApplication::translate("HistoryReader",
                                         "it was written by a newer version of Bexo's Math "
                                         "(history version %1; this program reads version %2)")
                 .arg(version)
                 .arg(HistorySchema::version));
        return false;
    }
    // A file the practice program created but has not set up yet holds no answers; an older
    // file it has not brought up to date yet is read as it is.
    if (version < 1) {
        close();
        m_state = State::NoHistory;
        m_error = QCoreApplication::translate("HistoryReader", "No answers recorded yet.");
        return false;
    }
    m_version = version;
    m_state = State::Ready;
    m_error.clear();
    return true;
}

void HistoryReader::close()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_state = State::Closed;
    m_error.clear();
}

void HistoryReader::fail(const QString &reason)
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_state = State::Failed;
    m_error =
        QCoreApplication::translate("HistoryReader", "The answer history %1 cannot be read: %2.")
            .arg(QDir::toNativeSeparators(m_path), reason);
}

std::optional<qint64> HistoryReader::dataVersion() const
{
    if (m_state != State::Ready)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

std::optional<QList<ChildEntry>> HistoryReader::children()
{
    if (m_state != State::Ready)
        return std::nullopt;
    QList<ChildEntry> children;
    QString error;
    {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        if (query.exec(QString::fromLatin1(childrenSql))) {
            while (query.next())
                children.append({query.value(0).toString(), query.value(1).toString()});
        } else {
            error = query.lastError().text();
        }
    }
    if (!error.isEmpty()) {
        fail(error);
        return std::nullopt;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(children.begin(), children.end(),
                     [&collator](const ChildEntry &a, const ChildEntry &b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
    return children;
}

std::optional<ChildHistory> HistoryReader::history(const QString &childKey, qint64 fromMs,
                                                   AnswerTimes times)
{
    if (m_state != State::Ready)
        return std::nullopt;
    ChildHistory result;
    QSet<qint64> leftOut; // the tests left out, whose answers go with them
    QString error;
    {
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        // Both queries read one snapshot, so a test the practice program finishes in between
        // cannot appear with answers that the other query missed.
        database.transaction();
        QSqlQuery tests(database);
        tests.setForwardOnly(true);
        tests.prepare(QString::fromLatin1(sqlOf(Query::Tests, m_version)));
        tests.addBindValue(childKey);
        tests.addBindValue(fromMs);
        if (tests.exec()) {
            while (tests.next()) {
                if (const std::optional<TestRecord> test = HistoryRowChecks::testFrom(tests))
                    result.tests.append(*test);
                else
                    leftOut.insert(tests.value(0).toLongLong());
            }
            result.testsLeftOut = int(leftOut.size());
        } else {
            error = tests.lastError().text();
        }
        QSqlQuery answers(database);
        answers.setForwardOnly(true);
        const bool withTimes = times == AnswerTimes::Included;
        answers.prepare(QString::fromLatin1(withTimes ? answersSql : answersWithoutTimesSql));
        answers.addBindValue(childKey);
        answers.addBindValue(fromMs);
        if (error.isEmpty() && answers.exec()) {
            while (answers.next()) {
                const std::optional<AnswerRecord> answer =
                    HistoryRowChecks::answerFrom(answers, withTimes);
                if (answer && !leftOut.contains(answer->testId))
                    result.answers.append(*answer);
                else
                    ++result.answersLeftOut;
            }
        } else if (error.isEmpty()) {
            error = answers.lastError().text();
        }
        tests.finish();
        answers.finish();
        database.rollback();
    }
    if (!error.isEmpty()) {
        fail(error);
        return std::nullopt;
    }
    // The join walks the tests in the order they started and each test's answers by problem
    // number, which is nearly always the order they were checked in; sorting is for the rest.
    const auto checkedFirst = [](const AnswerRecord &a, const AnswerRecord &b) {
        if (a.checkedMs != b.checkedMs)
            return a.checkedMs < b.checkedMs;
        if (a.testId != b.testId)
            return a.testId < b.testId;
        return a.problemNumber < b.problemNumber;
    };
    if (!std::is_sorted(result.answers.cbegin(), result.answers.cend(), checkedFirst))
        std::stable_sort(result.answers.begin(), result.answers.end(), checkedFirst);
    return result;
}

QStringList HistoryReader::queryPlan(Query which) const
{
    QStringList plan;
    if (m_state != State::Ready)
        return plan;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") +
                  QString::fromLatin1(sqlOf(which, m_version)));
    if (which != Query::Children) {
        query.addBindValue(QString());
        query.addBindValue(qint64(0));
    }
    if (!query.exec())
        return {QStringLiteral("error: ") + query.lastError().text()};
    // The fourth column is the step's description: "SEARCH t USING INDEX ...".
    while (query.next())
        plan.append(query.value(3).toString());
    return plan;
}
