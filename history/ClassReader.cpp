/*
 * Reads a class's records from the class server over one named Qt PostgreSQL connection, which
 * open() adds and close() removes. open() checks the login, connects, clears the password from the
 * connection and runs the session settings; connectionProblem() turns the server's text into one
 * sentence for the teacher. classes(), snapshot() and history() all run on that connection.
 * snapshot() and history() wrap their prepared statements in a repeatable-read transaction and
 * roll it back, since they only read. A failed step leaves its sentence in m_error through
 * failed() and returns false or nullopt.
 */
#include "history/ClassReader.h"

#include "domain/Fluency.h"
#include "history/HistoryRowChecks.h"
#include "history/SqlConnections.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Looks text up under the context "ClassReader", so the free functions and the class's own
// messages share one context in the translation files.
QString tr(const char *text)
{
    return QCoreApplication::translate("ClassReader", text);
}

// The class's children: one index seek per child (the recursive step hops from one child key to
// the next in tests_by_class) instead of a pass over every test of the class, with the newest
// spelling of the name and the number of tests this week from the same index.
const char childrenSql[] =
    "WITH RECURSIVE keys(key) AS ("
    " (SELECT child_key FROM zizodaved.tests WHERE class = :class ORDER BY child_key LIMIT 1)"
    " UNION ALL"
    " SELECT (SELECT t.child_key FROM zizodaved.tests t"
    " WHERE t.class = :class AND t.child_key > keys.key ORDER BY t.child_key LIMIT 1)"
    " FROM keys WHERE keys.key IS NOT NULL)"
    " SELECT k.key,"
    " (SELECT t.child_name FROM zizodaved.tests t WHERE t.class = :class AND t.child_key = k.key"
    " ORDER BY t.started_ms DESC LIMIT 1),"
    " (SELECT count(*) FROM zizodaved.tests t WHERE t.class = :class AND t.child_key = k.key"
    " AND t.started_ms >= :week)"
    " FROM keys k WHERE k.key IS NOT NULL";

// Answers and right answers of this week's tests and of the week before's, per child.
const char weekCountsSql[] =
    "SELECT t.child_key,"
    " count(*) FILTER (WHERE t.started_ms >= :week),"
    " count(*) FILTER (WHERE t.started_ms >= :week AND a.correct),"
    " count(*) FILTER (WHERE t.started_ms < :week),"
    " count(*) FILTER (WHERE t.started_ms < :week AND a.correct)"
    " FROM zizodaved.tests t JOIN zizodaved.answers a ON a.test_uuid = t.test_uuid"
    " WHERE t.class = :class AND t.started_ms >= :previousWeek"
    " GROUP BY t.child_key";

// Each child's latest tries at each fact, in the period and as it stood earlier: the server ranks
// the answers and sends only the last few of each, as "right response_ms checked_ms" items, oldest
// first. The two spans overlap, so one sort serves both: each answer is counted back from the
// newest within each span it belongs to, and kept for the spans where it is among the last few.
// Which of them make a fact fluent is the client's rule, not the server's.
const char factTriesSql[] =
    "WITH picked AS ("
    " SELECT t.child_key, a.sign, a.operand1, a.operand2, a.correct, a.response_ms, a.checked_ms,"
    " t.started_ms, a.problem_number,"
    " t.started_ms >= CAST(:periodFrom AS bigint) AS in_period,"
    " (t.started_ms >= CAST(:earlierFrom AS bigint) AND t.started_ms < CAST(:earlierTo AS bigint))"
    " AS in_earlier"
    " FROM zizodaved.tests t JOIN zizodaved.answers a ON a.test_uuid = t.test_uuid"
    " WHERE t.class = :class AND t.started_ms >= LEAST(CAST(:periodFrom AS bigint), "
    "CAST(:earlierFrom AS bigint))),"
    " ranked AS ("
    " SELECT p.*, count(*) FILTER (WHERE in_period) OVER w AS period_back,"
    " count(*) FILTER (WHERE in_earlier) OVER w AS earlier_back FROM picked p"
    " WINDOW w AS (PARTITION BY child_key, sign, operand1, operand2"
    " ORDER BY checked_ms DESC, started_ms DESC, problem_number DESC ROWS UNBOUNDED PRECEDING)),"
    " spans AS ("
    " SELECT false AS earlier, r.*, period_back AS back FROM ranked r"
    " WHERE in_period AND period_back <= :tries"
    " UNION ALL"
    " SELECT true, r.*, earlier_back FROM ranked r WHERE in_earlier AND earlier_back <= :tries)"
    " SELECT earlier, child_key, operand1, sign, operand2,"
    " string_agg(CASE WHEN correct THEN '1' ELSE '0' END || ' ' || response_ms || ' ' ||"
    " checked_ms, ',' ORDER BY back DESC)"
    " FROM spans GROUP BY earlier, child_key, sign, operand1, operand2";

// The columns in the order HistoryRowChecks reads them; the server keeps no review plan.
const char testsSql[] =
    "SELECT t.test_uuid, t.child_name, t.mode, t.started_at, t.started_ms, t.problems_planned,"
    " e.ended_at, e.ended_ms, e.problems_answered, e.right_count, e.wrong_count, e.percentage,"
    " e.time_taken, e.elapsed_seconds, 0"
    " FROM zizodaved.tests t LEFT JOIN zizodaved.test_ends e ON e.test_uuid = t.test_uuid"
    " WHERE t.class = :class AND t.child_key = :child AND t.started_ms >= :from"
    " ORDER BY t.started_ms, t.test_uuid";

// The child's answers in every test of the class since :from, joined to their tests for class and
// child, in the order they were checked. history() picks this text when withAnswerTimes is set,
// and the last two columns are the ISO times.
const char answersSql[] =
    "SELECT a.test_uuid, a.problem_number, a.operand1, a.sign, a.operand2, a.typed, a.expected,"
    " a.correct, a.checked_ms, a.response_ms, a.shown_at, a.checked_at"
    " FROM zizodaved.tests t JOIN zizodaved.answers a ON a.test_uuid = t.test_uuid"
    " WHERE t.class = :class AND t.child_key = :child AND t.started_ms >= :from"
    " ORDER BY a.checked_ms, t.started_ms, a.problem_number";

// The same without the two ISO texts, which only the CSV export needs.
const char answersWithoutTimesSql[] =
    "SELECT a.test_uuid, a.problem_number, a.operand1, a.sign, a.operand2, a.typed, a.expected,"
    " a.correct, a.checked_ms, a.response_ms"
    " FROM zizodaved.tests t JOIN zizodaved.answers a ON a.test_uuid = t.test_uuid"
    " WHERE t.class = :class AND t.child_key = :child AND t.started_ms >= :from"
    " ORDER BY a.checked_ms, t.started_ms, a.problem_number";

// True when any of the words occurs in text, ignoring case; an empty list gives false.
// connectionProblem() tries its lists in a fixed order, so the first list that matches decides the
// message.
bool mentions(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// "1 2100 1765000000000,0 4000 1765000005000" as tries, oldest first.
QList<FactTry> triesFrom(const QString &text)
{
    QList<FactTry> tries;
    // SkipEmptyParts drops empty items, so an empty or null text gives an empty list of tries.
    for (const QString &item : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u' ');
        // An item without exactly three space-separated fields is skipped rather than failing the
        // whole snapshot; "1 2100", for example, yields nothing.
        if (parts.size() != 3)
            continue;
        // Only the text "1" counts as right, and toLongLong gives 0 for a field that is not a
        // number. "0 4000 9000" becomes a wrong try with 4000 and 9000 in the order string_agg
        // wrote response_ms and checked_ms.
        tries.append({parts[0] == u'1', parts[1].toLongLong(), parts[2].toLongLong(), QString()});
    }
    return tries;
}

} // namespace

// The connection name stays the same for the reader's whole life; open() and close() add and
// remove the connection under it.
ClassReader::ClassReader()
    : m_connection(SqlConnections::uniqueName(QStringLiteral("class-reader")))
{}

ClassReader::~ClassReader()
{
    // close() checks contains() first, so a reader that was never opened is destroyed without
    // touching QSqlDatabase.
    close();
}

bool ClassReader::open(const ClassServerLogin &login, const QString &password)
{
    // A reader can be opened again, because the earlier connection is removed first. m_login is
    // set even when the login is refused, and classes() later uses its role in a message.
    close();
    m_login = login;
    // A login that reports a problem of its own never reaches the driver; that problem becomes the
    // error.
    if (const QString problem = login.problem(); !problem.isEmpty()) {
        m_error = problem;
        return false;
    }
    QString why;
    {
        // The QSqlDatabase handle lives only inside this block, so no copy of it is still held
        // when close() below calls removeDatabase after a failure.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        // An invalid handle means the QPSQL driver could not be loaded. The words "Driver not
        // loaded" are matched in connectionProblem() to the message that names the missing
        // package.
        if (!database.isValid()) {
            why = QStringLiteral("Driver not loaded");
        } else {
            // Host, database and role are trimmed here just as the messages trim them, so a
            // message names what was actually used.
            database.setHostName(login.host.trimmed());
            database.setPort(login.port);
            database.setDatabaseName(login.database.trimmed());
            database.setUserName(login.role.trimmed());
            database.setPassword(password);
            // The application name and the certificate authority go into Qt's connect options;
            // ClassServerConfig::connectOptions() gives the courier's connection another name.
            database.setConnectOptions(ClassServerLogin::connectOptions(
                QStringLiteral("ZizodAvedProgress"), login.authorityFile));
            const bool opened = database.open();
            // The password goes no further than the connection.
            database.setPassword(QString());
            if (!opened)
                why = SqlConnections::reason(database.lastError());
        }
    }
    // A failed attempt leaves one sentence naming the server, and removes the connection so that
    // isOpen() is false.
    if (!why.isEmpty()) {
        m_error = connectionProblem(login, why);
        // Whatever the server said, the password is not repeated.
        if (!password.isEmpty())
            m_error.replace(password, QStringLiteral("***"));
        close();
        return false;
    }
    // A teacher's readings are short and many: compiling them (JIT) or starting parallel workers
    // costs more than it saves (a second a statement on a 10,000,000-answer school), and ranking
    // a class's tries sorts in memory rather than on the disk.
    QSqlQuery settings(QSqlDatabase::database(m_connection, false));
    // Each setting runs without checking its result, so a setting the server refuses does not fail
    // open().
    for (const QString &statement : sessionSettings())
        settings.exec(statement);
    // The error is cleared only on success, so errorString() keeps describing the last failed step
    // until then.
    m_error.clear();
    return true;
}

void ClassReader::close()
{
    // contains() guards against removing a name that was never added or has already been removed,
    // so close() may be called any number of times.
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool ClassReader::isOpen() const
{
    // Passing false to database() keeps it from opening a closed connection, so this only asks.
    return QSqlDatabase::contains(m_connection) &&
           QSqlDatabase::database(m_connection, false).isOpen();
}

// The server's text is checked against word lists in a fixed order: the driver, authentication,
// host names, certificates, database, pg_hba.conf, then a server that does not answer, and
// otherwise the server's own words. Order matters: a text with "certificate verify failed" also
// contains "certificate", so the general secure-connection case has to come after the two specific
// ones.
QString ClassReader::connectionProblem(const ClassServerLogin &login, const QString &serverText)
{
    // Host "srv" and port 5432, for example, give "srv:5432"; every message below starts from
    // this.
    const QString server = QStringLiteral("%1:%2").arg(login.host.trimmed()).arg(login.port);
    if (mentions(serverText, {"Driver not loaded"}))
        return tr("This computer cannot talk to PostgreSQL servers: Qt's PostgreSQL driver "
                  "(package libqt6sql6-psql) is not installed.");
    // The word list includes role \" as well as the password phrases.
    if (mentions(serverText, {"password authentication failed", "no password supplied", "role \"",
                              "authentication failed"}))
        return tr("The class server %1 refused the role %2 with this password. Check the role "
                  "and the password.")
            .arg(server, login.role.trimmed());
    if (mentions(serverText, {"could not translate host name", "Name or service not known",
                              "Temporary failure in name resolution"}))
        return tr("The class server %1 cannot be found. Check the server's name.")
            .arg(login.host.trimmed());
    // The PostgreSQL client names a certificate made out for another name; an expired one and
    // one from another authority it reports in the same words, "certificate verify failed".
    if (mentions(serverText, {"does not match host name"}))
        return tr("The class server %1 could not be trusted: its certificate is made out for "
                  "another name than %2. Check the server's name.")
            .arg(server, login.host.trimmed());
    if (mentions(serverText, {"certificate verify failed"}))
        return tr("The class server %1 could not be trusted: its certificate has expired or was "
                  "not signed by the certificate authority %2.")
            .arg(server, QDir::toNativeSeparators(login.authorityFile));
    // Only the first line of the server's text is kept, trimmed, so the sentence stays on one
    // line.
    if (mentions(serverText, {"certificate", "SSL", "TLS"}))
        return tr("The class server %1 could not set up a secure connection: %2")
            .arg(server, serverText.section(u'\n', 0, 0).trimmed());
    // Only texts that none of the certificate lists matched reach this point.
    if (mentions(serverText, {"database \""}))
        return tr("The class server %1 has no database %2.").arg(server, login.database.trimmed());
    if (mentions(serverText, {"pg_hba.conf"}))
        return tr("The class server %1 does not let this computer in as %2 (its administrator "
                  "decides which computers may connect).")
            .arg(server, login.role.trimmed());
    if (mentions(serverText, {"timeout expired", "Connection refused", "could not connect",
                              "No route to host", "Network is unreachable"}))
        return tr("The class server %1 does not answer. Check the server's name and port, or try "
                  "again later.")
            .arg(server);
    // Any unrecognised text is shown in full after the server's name.
    return tr("The class server %1 could not be reached: %2").arg(server, serverText);
}

// Always returns false, so callers can return its result directly; each call overwrites m_error.
bool ClassReader::failed(const QString &what, const QString &serverText)
{
    m_error = tr("%1 could not be read from the class server: %2").arg(what, serverText);
    return false;
}

QString ClassReader::sql(Query query)
{
    // Returns the same constants that snapshot() and history() prepare; for Answers it is the text
    // with answer times.
    switch (query) {
    case Query::Children:
        return QString::fromLatin1(childrenSql);
    case Query::WeekCounts:
        return QString::fromLatin1(weekCountsSql);
    case Query::FactTries:
        return QString::fromLatin1(factTriesSql);
    case Query::Tests:
        return QString::fromLatin1(testsSql);
    case Query::Answers:
        return QString::fromLatin1(answersSql);
    }
    // Reached only for a value outside the enum, and then gives an empty statement.
    return QString();
}

QStringList ClassReader::sessionSettings()
{
    // open() runs these on each new connection, and SET lasts for the rest of the session.
    return {QStringLiteral("SET jit = off"),
            QStringLiteral("SET max_parallel_workers_per_gather = 0"),
            QStringLiteral("SET work_mem = '32MB'")};
}

std::optional<QStringList> ClassReader::classes()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Forward-only lets the driver hand over rows without keeping them for scrolling back; every
    // loop in this file reads once from start to end.
    query.setForwardOnly(true);
    // The server decides which class rows the role may see; they come back sorted by name.
    if (!query.exec(QStringLiteral("SELECT class FROM zizodaved.classes ORDER BY class"))) {
        failed(tr("The classes"), SqlConnections::reason(query.lastError()));
        // On native error code 42501 the general message is replaced by one saying the role is not
        // one of the server's teachers.
        if (query.lastError().nativeErrorCode() == QLatin1String("42501"))
            m_error = tr("The role %1 may not read classes on this server: it is not one of "
                         "its teachers.")
                          .arg(m_login.role.trimmed());
        return std::nullopt;
    }
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

std::optional<ClassSnapshot> ClassReader::snapshot(const QString &className,
                                                   const ClassSpans &spans)
{
    // The result carries the class name and the spans it was read for.
    ClassSnapshot snapshot;
    snapshot.className = className;
    snapshot.spans = spans;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    // All three queries see one state of the class, whatever a machine delivers meanwhile.
    database.transaction();
    // The isolation level has to be set before the transaction's first query, which is why it runs
    // straight after transaction(); its result is not checked.
    QSqlQuery(database).exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
    // Reads the server's words before finish() and rollback(), records them with the class name,
    // and returns nullopt, which converts into the caller's empty optional.
    const auto fail = [&](QSqlQuery &query) {
        const QString words = SqlConnections::reason(query.lastError());
        query.finish();
        database.rollback();
        failed(tr("The class %1").arg(className), words);
        return std::nullopt;
    };

    QSqlQuery children(database);
    children.setForwardOnly(true);
    if (!children.prepare(QString::fromLatin1(childrenSql)))
        return fail(children);
    children.bindValue(QStringLiteral(":class"), className);
    children.bindValue(QStringLiteral(":week"), spans.weekFromMs);
    if (!children.exec())
        return fail(children);
    // rowOf maps a child key to its index in snapshot.children, so the week counts below land on
    // the right row without a search.
    QHash<QString, qsizetype> rowOf;
    while (children.next()) {
        ClassChildRow row;
        row.key = children.value(0).toString();
        row.name = children.value(1).toString();
        // testsThisWeek counts the child's tests that started at or after spans.weekFromMs, taken
        // from the same index walk.
        row.testsThisWeek = children.value(2).toInt();
        rowOf.insert(row.key, snapshot.children.size());
        snapshot.children.append(row);
    }

    QSqlQuery weeks(database);
    weeks.setForwardOnly(true);
    if (!weeks.prepare(QString::fromLatin1(weekCountsSql)))
        return fail(weeks);
    weeks.bindValue(QStringLiteral(":class"), className);
    weeks.bindValue(QStringLiteral(":week"), spans.weekFromMs);
    weeks.bindValue(QStringLiteral(":previousWeek"), spans.previousWeekFromMs);
    if (!weeks.exec())
        return fail(weeks);
    // A child with no answers since previousWeekFromMs gets no row here and keeps its zero counts.
    while (weeks.next()) {
        const auto found = rowOf.constFind(weeks.value(0).toString());
        // A key the children query did not return is skipped. Both queries see the same state
        // inside the repeatable-read transaction.
        if (found == rowOf.cend())
            continue;
        ClassChildRow &row = snapshot.children[*found];
        row.answersThisWeek = weeks.value(1).toInt();
        row.rightThisWeek = weeks.value(2).toInt();
        row.answersWeekBefore = weeks.value(3).toInt();
        row.rightWeekBefore = weeks.value(4).toInt();
    }

    QSqlQuery facts(database);
    facts.setForwardOnly(true);
    if (!facts.prepare(QString::fromLatin1(factTriesSql)))
        return fail(facts);
    facts.bindValue(QStringLiteral(":class"), className);
    facts.bindValue(QStringLiteral(":periodFrom"), spans.periodFromMs);
    facts.bindValue(QStringLiteral(":earlierFrom"), spans.earlierFromMs);
    facts.bindValue(QStringLiteral(":earlierTo"), spans.earlierToMs);
    // The server keeps at most this many tries per fact and span. If it is 5, an answer that is
    // sixth from the newest in the period drops out of the period's list, yet may still be among
    // the earlier span's last five.
    facts.bindValue(QStringLiteral(":tries"), Fluency::triesJudged);
    if (!facts.exec())
        return fail(facts);
    while (facts.next()) {
        // The columns come in the order of the SELECT: the earlier flag, child key, operand1,
        // sign, operand2, then the tries text that triesFrom() splits up.
        snapshot.facts.append({facts.value(0).toBool(), facts.value(1).toString(),
                               facts.value(2).toString(), facts.value(3).toString(),
                               facts.value(4).toString(), triesFrom(facts.value(5).toString())});
    }
    facts.finish();
    // The transaction is rolled back rather than committed because nothing was written; ending it
    // lets the server drop the snapshot.
    database.rollback();
    return snapshot;
}

std::optional<ChildHistory> ClassReader::history(const QString &className, const QString &childKey,
                                                 qint64 fromMs, bool withAnswerTimes)
{
    ChildHistory result;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    database.transaction();
    // As in snapshot(), tests and answers are read from one state of the class.
    QSqlQuery(database).exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
    // Tests and answers take the same three parameters, so one lambda binds both statements.
    const auto bind = [&](QSqlQuery &query) {
        query.bindValue(QStringLiteral(":class"), className);
        query.bindValue(QStringLiteral(":child"), childKey);
        query.bindValue(QStringLiteral(":from"), fromMs);
    };
    const auto fail = [&](QSqlQuery &query) {
        const QString words = SqlConnections::reason(query.lastError());
        query.finish();
        database.rollback();
        failed(tr("The tests of %1").arg(childKey), words);
        return std::nullopt;
    };

    // The server names tests by UUID; the records number them in the order they started, as
    // the home history's rows are numbered.
    QHash<QString, qint64> idOf;
    // Test rows that HistoryRowChecks rejects are collected by UUID and only counted.
    QSet<QString> leftOut;
    QSqlQuery tests(database);
    tests.setForwardOnly(true);
    if (!tests.prepare(QString::fromLatin1(testsSql)))
        return fail(tests);
    bind(tests);
    if (!tests.exec())
        return fail(tests);
    while (tests.next()) {
        const QString uuid = tests.value(0).toString();
        if (std::optional<TestRecord> test = HistoryRowChecks::testFrom(tests)) {
            // Ids count from 1 in start order among accepted tests only. With three rows where the
            // second is rejected, the first and third get ids 1 and 2.
            test->id = idOf.size() + 1;
            idOf.insert(uuid, test->id);
            result.tests.append(*test);
        } else {
            leftOut.insert(uuid);
        }
    }
    result.testsLeftOut = int(leftOut.size());

    QSqlQuery answers(database);
    answers.setForwardOnly(true);
    // Without answer times the shorter statement is prepared, and answerFrom() is told which shape
    // of row it reads.
    if (!answers.prepare(
            QString::fromLatin1(withAnswerTimes ? answersSql : answersWithoutTimesSql)))
        return fail(answers);
    bind(answers);
    if (!answers.exec())
        return fail(answers);
    while (answers.next()) {
        const QString uuid = answers.value(0).toString();
        std::optional<AnswerRecord> answer = HistoryRowChecks::answerFrom(answers, withAnswerTimes);
        // An answer that fails its own checks, or whose test was rejected, is counted in
        // answersLeftOut instead of being attached to a test.
        const auto id = idOf.constFind(uuid);
        if (answer && id != idOf.cend()) {
            answer->testId = *id;
            result.answers.append(*answer);
        } else {
            ++result.answersLeftOut;
        }
    }
    answers.finish();
    // Nothing was written, so rolling back only ends the snapshot.
    database.rollback();
    return result;
}
