/*
 * Runs ClassCourier against PostgreSQL servers driven through PgTestServer. One server is shared
 * by the whole test case; some tests start, stop or pause a server of their own. Each test writes
 * a settings file with writeConfig and reads it into ClassServerConfig. It then opens an
 * AnswerHistory with its outbox on, records tests through recordTests, and lets a courier empty
 * the outbox, woken by the history's recorded handler. Results are judged by comparing sorted rows
 * read on the server through psql (serverColumn, serverAnswers) with rows in the local SQLite
 * history (localColumn, outboxSize). The same program also serves as the child that
 * killedWhileDelivering starts and kills: main runs childMain instead of the tests when
 * childVariable is set.
 */
#include "history/AnswerHistory.h"
#include "history/ClassCourier.h"
#include "history/ClassServerConfig.h"
#include "support/PgTestServer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>
#include <optional>

namespace {

// Set in a copy of this test program that the test starts and kills: the settings file and the
// history it records into and delivers from, separated by a newline.
constexpr char childVariable[] = "ZIZOD_COURIER_CHILD";

// One database name for every server, with one role per class. prepareDatabase creates both roles,
// each with its own password file.
const QString database = QStringLiteral("class_courier");
const QString role4b = QStringLiteral("courier_4b");
const QString role3a = QStringLiteral("courier_3a");

// Short pauses, so a test sees a server's return within seconds.
constexpr ClassCourier::Timing quick{100, 1000, 60000, 500};

// A fixed start time at one hour ahead of UTC, plus a number of seconds, so recorded times are the
// same on every run and can be compared between server and local rows.
QDateTime at(int second)
{
    return QDateTime(QDate(2026, 12, 12), QTime(9, 0), QTimeZone(3600)).addSecs(second);
}

// Records tests of answersPerTest answers each, every test ended, as the practice window does.
bool recordTests(AnswerHistory &history, int tests, int answersPerTest)
{
    // Test t starts at t * 100 seconds. Answer a is shown at +a and checked at +a + 1, and the
    // test ends at +99. Each test adds one start, answersPerTest answers and one end to the
    // outbox; the counts below rely on this, e.g. 2 tests of 3 answers give 2 * (1 + 3 + 1) = 10
    // records.
    for (int t = 0; t < tests; ++t) {
        const std::optional<qint64> id = history.startTest(
            {QStringLiteral("Ann"), QStringLiteral("Addition"), at(t * 100), answersPerTest});
        if (!id)
            return false;
        for (int a = 1; a <= answersPerTest; ++a) {
            // The problem is a + 5, typed correctly, and marked correct unless a is a multiple of
            // 7; the response time is 1000 + a.
            const AnswerJudged answer{a,
                                      QString::number(a),
                                      QStringLiteral("+"),
                                      QStringLiteral("5"),
                                      QString::number(a + 5),
                                      double(a + 5),
                                      a % 7 != 0,
                                      at(t * 100 + a),
                                      at(t * 100 + a + 1),
                                      1000 + a};
            // Stops at the first failure, so a caller's false means that later tests were not
            // recorded.
            if (!history.recordAnswer(*id, answer))
                return false;
        }
        if (!history.finishTest(*id, {at(t * 100 + 99), answersPerTest, answersPerTest, 0, 100.0,
                                      QStringLiteral("1 Minute 39 Seconds"), 99.0}))
            return false;
    }
    return true;
}

// One column of every row of a local history, sorted.
QStringList localColumn(const QString &path, const QString &statement)
{
    // Each call uses a connection with its own random name, so calls from different tests never
    // share one.
    const QString name = QStringLiteral("local.%1").arg(QRandomGenerator::global()->generate());
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        // The database handle and the query live only inside this block, so no handle is still
        // open when removeDatabase drops the connection.
        QSqlQuery query(db);
        query.exec(statement);
        while (query.next())
            values.append(query.value(0).toString());
    }
    QSqlDatabase::removeDatabase(name);
    // Sorted, so the result can be compared with serverColumn whatever the order of the rows.
    values.sort();
    return values;
}

int outboxSize(const QString &path)
{
    const QStringList count = localColumn(path, QStringLiteral("SELECT count(*) FROM outbox"));
    // -1 when no row comes back, e.g. when the file or its outbox table cannot be read, so an
    // unreadable outbox never counts as an empty one.
    return count.isEmpty() ? -1 : count.first().toInt();
}

void childMain(const QString &job)
{
    // The first line of job is the settings file and the second the history, as
    // killedWhileDelivering puts them into the environment.
    const QStringList parts = job.split(u'\n');
    const ClassServerConfig config = ClassServerConfig::read(parts.value(0));
    AnswerHistory history(parts.value(1));
    history.setMachine(config.machine());
    history.setOutbox(true);
    ClassCourier courier(config, parts.value(1), quick);
    history.setRecordedHandler([&courier] { courier.wake(); });
    // Exit codes 3 and 4 end the child early, so the parent's check that the child is still
    // running fails.
    if (!history.open())
        ::exit(3);
    courier.start();
    // Records until killed, delivering all the while.
    for (;;) {
        if (!recordTests(history, 1, 20))
            ::exit(4);
        // Lets this thread's queued events run between tests. The loop never ends by itself; the
        // parent kills the process.
        QCoreApplication::processEvents();
    }
}

} // namespace

// The courier against a real PostgreSQL server: every record delivered once, however many
// machines deliver at once, whether the server goes away and comes back or the program is
// killed in the middle; a configuration the server refuses told once, with nothing lost.
class TestClassCourier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordsArriveAsRecorded();
    void nothingWaitsWithoutAClassServer();
    void thirtyMachinesAtOnce();
    void refusedConfigurationToldOnce_data();
    void refusedConfigurationToldOnce();
    void serverAwayAndBack();
    void killedWhileDelivering();

private:
    // A settings file for role (with its password file) of className; host and authority as
    // given, else the server's socket and no TLS.
    QString writeConfig(const QString &name, const QString &className, const QString &role,
                        const QString &machine, const QString &host = {},
                        const QString &authority = {}, const QString &passwordFile = {},
                        const PgTestServer *server = nullptr);
    // The same file that prepareDatabase gives to add-class for the role, and that writeConfig
    // uses when no other password file is given.
    QString passwordFile(const QString &role) const
    {
        return m_folder.filePath(role + QStringLiteral(".password"));
    }
    // Rows on the server of one machine: how many, and how many different ids.
    QPair<int, int> serverAnswers(const QString &machine, const PgTestServer &server,
                                  const QString &db = database) const;
    QStringList serverColumn(const QString &statement, const PgTestServer &server,
                             const QString &db = database) const;
    bool prepareDatabase(const PgTestServer &server, const QString &db);

    PgTestServer m_server;
    QTemporaryDir m_folder;
};

// Drops the database, creates it with the setup tool, and adds classes 4b and 3a with their roles.
// The || chain stops at the first step that fails and prints the output collected so far.
bool TestClassCourier::prepareDatabase(const PgTestServer &server, const QString &db)
{
    QString output;
    if (!server.psql(QStringLiteral("postgres"),
                     QStringLiteral("DROP DATABASE IF EXISTS %1").arg(db), &output) ||
        !server.setup({QStringLiteral("--database"), db, QStringLiteral("create")}, &output) ||
        !server.setup({QStringLiteral("--database"), db, QStringLiteral("add-class"),
                       QStringLiteral("4b"), role4b, passwordFile(role4b)},
                      &output) ||
        !server.setup({QStringLiteral("--database"), db, QStringLiteral("add-class"),
                       QStringLiteral("3a"), role3a, passwordFile(role3a)},
                      &output)) {
        qWarning().noquote() << output;
        return false;
    }
    return true;
}

void TestClassCourier::initTestCase()
{
    // The shared server is prepared only once, so rows pile up across tests; every check below
    // filters by machine or uses a server of its own.
    QVERIFY2(m_server.isValid(), qPrintable(m_server.errorString()));
    QVERIFY(m_folder.isValid());
    QVERIFY(prepareDatabase(m_server, database));
}

QString TestClassCourier::writeConfig(const QString &name, const QString &className,
                                      const QString &role, const QString &machine,
                                      const QString &host, const QString &authority,
                                      const QString &password, const PgTestServer *server)
{
    // Without a host the server's socket folder is written, so the client connects through the
    // local socket. The database is always the shared name, which prepareDatabase also creates on
    // a test's own servers.
    const PgTestServer &target = server ? *server : m_server;
    const QString path = m_folder.filePath(name + QStringLiteral(".conf"));
    QFile file(path);
    // Truncate lets a row or test reuse a name and get a fresh file.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QString text = QStringLiteral("[ClassServer]\nHost=%1\nPort=%2\nDatabase=%3\nClass=%4\n"
                                  "Role=%5\nPasswordFile=%6\nMachine=%7\n")
                       .arg(host.isEmpty() ? target.socketFolder() : host)
                       .arg(target.port())
                       .arg(database, className, role,
                            password.isEmpty() ? passwordFile(role) : password, machine);
    // The CertificateAuthority line is written only when one is given.
    if (!authority.isEmpty())
        text += QStringLiteral("CertificateAuthority=%1\n").arg(authority);
    file.write(text.toUtf8());
    return path;
}

QStringList TestClassCourier::serverColumn(const QString &statement, const PgTestServer &server,
                                           const QString &db) const
{
    QString output;
    // On a psql failure the result is one "error: " line with the output, so a comparison fails
    // and shows why instead of passing on an empty list.
    if (!server.psql(db, statement, &output))
        return {QStringLiteral("error: ") + output};
    QStringList values = output.split(u'\n', Qt::SkipEmptyParts);
    values.sort();
    return values;
}

QPair<int, int> TestClassCourier::serverAnswers(const QString &machine, const PgTestServer &server,
                                                const QString &db) const
{
    const QStringList row =
        serverColumn(QStringLiteral("SELECT count(*) || ' ' || count(DISTINCT answer_uuid) FROM "
                                    "zizodaved.answers WHERE machine = '%1'")
                         .arg(machine),
                     server, db);
    // The single row reads like "8 8": total answers, then distinct answer ids; equal numbers mean
    // no answer arrived twice.
    const QStringList numbers = row.value(0).split(u' ');
    return {numbers.value(0).toInt(), numbers.value(1).toInt()};
}

void TestClassCourier::recordsArriveAsRecorded()
{
    const QString historyPath = m_folder.filePath(QStringLiteral("arrive.sqlite"));
    const ClassServerConfig config = ClassServerConfig::read(
        writeConfig(QStringLiteral("arrive"), QStringLiteral("4b"), role4b, QStringLiteral("lab-1"),
                    QStringLiteral("localhost"), m_server.caFile()));
    QVERIFY2(config.usable(), qPrintable(config.problem()));
    AnswerHistory history(historyPath);
    history.setMachine(config.machine());
    history.setOutbox(true);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    // 2 tests of 3 answers give 10 outbox records.
    QVERIFY(recordTests(history, 2, 3));
    // A test left unfinished has no end to deliver.
    QVERIFY(history.startTest({QStringLiteral("Bob"), QStringLiteral("Division"), at(900), 20}));
    // The unfinished test adds its start, making 11, the number the courier must report as
    // delivered.
    QCOMPARE(outboxSize(historyPath), 2 * (1 + 3 + 1) + 1);

    ClassCourier courier(config, historyPath, quick);
    history.setRecordedHandler([&courier] { courier.wake(); });
    courier.start();
    // Polls the outbox until it is empty, for at most 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(outboxSize(historyPath), 0, 20000);
    QCOMPARE(courier.deliveredRecords(), 11);

    // Every column as recorded, over TLS checked against the authority.
    const auto local = [&](const char *statement) {
        return localColumn(historyPath, QString::fromLatin1(statement));
    };
    const auto server = [&](const char *statement) {
        return serverColumn(QString::fromLatin1(statement), m_server);
    };
    // The local side rebuilds the server's concat_ws text; the class appears as the literal 4b,
    // the class this configuration names.
    QCOMPARE(server("SELECT concat_ws('|', test_uuid, class, machine, child_name, child_key, mode, "
                    "started_at, started_ms, problems_planned) FROM zizodaved.tests "
                    "WHERE machine = 'lab-1'"),
             local("SELECT test_uuid || '|4b|' || machine || '|' || child_name || '|' || "
                   "child_key || '|' || mode || '|' || started_at || '|' || started_ms || '|' || "
                   "problems_planned FROM tests"));
    // The CAST keeps a whole number stored as a real, such as 6.0, printing as 6, like the
    // server's text.
    QCOMPARE(server("SELECT concat_ws('|', a.answer_uuid, a.test_uuid, a.machine, problem_number, "
                    "operand1, sign, operand2, typed, expected, correct::int, shown_at, "
                    "checked_at, checked_ms, response_ms) FROM zizodaved.answers a "
                    "WHERE a.machine = 'lab-1'"),
             local("SELECT a.answer_uuid || '|' || t.test_uuid || '|' || a.machine || '|' || "
                   "problem_number || '|' || operand1 || '|' || sign || '|' || operand2 || '|' || "
                   "typed || '|' || CAST(expected AS INTEGER) || '|' || correct || '|' || "
                   "shown_at || '|' || checked_at || '|' || checked_ms || '|' || response_ms "
                   "FROM answers a JOIN tests t ON t.id = a.test_id"));
    // Only the two finished tests have ends, so Bob's test is absent on both sides.
    QCOMPARE(server("SELECT concat_ws('|', test_uuid, ended_at, ended_ms, problems_answered, "
                    "right_count, wrong_count, percentage, time_taken, elapsed_seconds) FROM "
                    "zizodaved.test_ends WHERE machine = 'lab-1'"),
             local("SELECT t.test_uuid || '|' || ended_at || '|' || ended_ms || '|' || "
                   "problems_answered || '|' || right_count || '|' || wrong_count || '|' || "
                   "CAST(percentage AS INTEGER) || '|' || time_taken || '|' || "
                   "CAST(elapsed_seconds AS INTEGER) FROM test_ends e JOIN tests t "
                   "ON t.id = e.test_id"));

    // Records made while the courier waits go as they are made.
    QVERIFY(recordTests(history, 1, 2));
    QTRY_COMPARE_WITH_TIMEOUT(outboxSize(historyPath), 0, 20000);
    // 2 * 3 + 2 = 8 answers, each stored once; the unfinished test has none.
    QCOMPARE(serverAnswers(QStringLiteral("lab-1"), m_server), qMakePair(8, 8));
}

void TestClassCourier::nothingWaitsWithoutAClassServer()
{
    const QString historyPath = m_folder.filePath(QStringLiteral("home.sqlite"));
    {
        AnswerHistory history(historyPath);
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        QVERIFY(recordTests(history, 1, 3));
    }
    // Without setOutbox nothing enters the outbox.
    QCOMPARE(outboxSize(historyPath), 0);
    // The same file at school later: only what is recorded from then on is delivered.
    AnswerHistory history(historyPath);
    history.setOutbox(true);
    QVERIFY(history.open());
    QVERIFY(recordTests(history, 1, 3));
    // Only the new test counts: 1 start + 3 answers + 1 end = 5; the earlier test is not added.
    QCOMPARE(outboxSize(historyPath), 5);
}

void TestClassCourier::thirtyMachinesAtOnce()
{
    // 30 machines, each with its history and courier on threads of their own, record 1,000
    // answers each (50 tests of 20) while they deliver.
    constexpr int machines = 30;
    constexpr int tests = 50;
    constexpr int answers = 20;
    std::vector<std::unique_ptr<AnswerHistory>> histories;
    std::vector<std::unique_ptr<ClassCourier>> couriers;
    QStringList paths;
    // Machines alternate between classes: even numbers use 4b and its role, odd numbers use 3a.
    for (int m = 0; m < machines; ++m) {
        const QString name = QStringLiteral("crowd-%1").arg(m);
        const ClassServerConfig config = ClassServerConfig::read(
            writeConfig(name, m % 2 ? QStringLiteral("3a") : QStringLiteral("4b"),
                        m % 2 ? role3a : role4b, name));
        QVERIFY2(config.usable(), qPrintable(config.problem()));
        paths.append(m_folder.filePath(name + QStringLiteral(".sqlite")));
        histories.push_back(std::make_unique<AnswerHistory>(paths.last()));
        histories.back()->setMachine(name);
        histories.back()->setOutbox(true);
        QVERIFY(histories.back()->open());
        couriers.push_back(std::make_unique<ClassCourier>(config, paths.last(), quick));
        // The handler holds the courier's raw pointer; the courier is kept in couriers for the
        // rest of the test.
        histories.back()->setRecordedHandler(
            [courier = couriers.back().get()] { courier->wake(); });
        couriers.back()->start();
    }
    QElapsedTimer clock;
    clock.start();
    // Recording goes round the machines one test at a time, so all couriers deliver at once.
    for (int t = 0; t < tests; ++t) {
        for (int m = 0; m < machines; ++m)
            QVERIFY(recordTests(*histories[m], 1, answers));
    }
    const qint64 recordedMs = clock.elapsed();
    for (const QString &path : std::as_const(paths))
        QTRY_COMPARE_WITH_TIMEOUT(outboxSize(path), 0, 60000);
    qInfo("30 machines: recorded in %lld ms, all delivered %lld ms after the start", recordedMs,
          clock.elapsed());

    const QStringList totals =
        serverColumn(QStringLiteral("SELECT count(*) || ' ' || count(DISTINCT answer_uuid) FROM "
                                    "zizodaved.answers WHERE machine LIKE 'crowd-%'"),
                     m_server);
    // 30 * 50 * 20 = 30,000 answers, all distinct, so none was stored twice.
    QCOMPARE(totals, QStringList{QStringLiteral("30000 30000")});
    // Every answer each machine recorded, and nothing else.
    for (int m = 0; m < machines; ++m) {
        // Each machine's rows match its own history exactly, so no answer reached another
        // machine's rows.
        QCOMPARE(serverColumn(QStringLiteral("SELECT answer_uuid FROM zizodaved.answers "
                                             "WHERE machine = 'crowd-%1'")
                                  .arg(m),
                              m_server),
                 localColumn(paths[m], QStringLiteral("SELECT answer_uuid FROM answers")));
    }
    // 30 * 50 = 1,500 finished tests.
    QCOMPARE(serverColumn(QStringLiteral("SELECT count(*) FROM zizodaved.test_ends "
                                         "WHERE machine LIKE 'crowd-%'"),
                          m_server),
             QStringList{QStringLiteral("1500")});
}

void TestClassCourier::refusedConfigurationToldOnce_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("authority");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");
    // On a server of the test's own that presents an expired certificate, host and authority
    // its own, and valid again at the end.
    QTest::addColumn<bool>("expired");

    // Written while the rows are built, so the file exists when the wrong-password row runs.
    const QString wrongPassword = m_folder.filePath(QStringLiteral("wrong.password"));
    QFile file(wrongPassword);
    file.open(QIODevice::WriteOnly);
    file.write("not-the-password\n");
    file.close();

    // reason is a piece of text that the single problem message must contain.
    QTest::newRow("wrong password")
        << "4b" << role4b << ""
        << "" << wrongPassword << "password authentication failed" << false;
    QTest::newRow("unknown host") << "4b" << role4b << "no-such-host.invalid"
                                  << ""
                                  << ""
                                  << "no-such-host.invalid" << false;
    QTest::newRow("certificate for another name")
        << "4b" << role4b << "127.0.0.1" << m_server.caFile() << ""
        << "does not match host name" << false;
    QTest::newRow("certificate not from the authority")
        << "4b" << role4b << "localhost" << m_server.serverCertificateFile() << ""
        << "certificate verify failed" << false;
    QTest::newRow("certificate expired") << "4b" << role4b << "localhost"
                                         << ""
                                         << ""
                                         << "certificate verify failed" << true;
    // The 4b role writing for class 3a, or for a class that does not exist, is refused by
    // row-level security.
    QTest::newRow("another class's role") << "3a" << role4b << ""
                                          << ""
                                          << ""
                                          << "row-level security" << false;
    QTest::newRow("class the server does not know") << "9z" << role4b << ""
                                                    << ""
                                                    << ""
                                                    << "row-level security" << false;
}

void TestClassCourier::refusedConfigurationToldOnce()
{
    QFETCH(QString, className);
    QFETCH(QString, role);
    QFETCH(QString, host);
    QFETCH(QString, authority);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    QFETCH(bool, expired);

    // Each row gets its own machine, history and state file, e.g. "refused-wrong-password".
    const QString name =
        QStringLiteral("refused-%1").arg(QTest::currentDataTag()).replace(u' ', u'-');
    const QString state = m_folder.filePath(name + QStringLiteral(".state"));
    // The guard runs on every way out of this function, including a failed QVERIFY's return.
    const auto stopServer = qScopeGuard([&state] { PgTestServer::stopOwn(state); });
    std::optional<PgTestServer> own;
    if (expired) {
        QString output;
        QVERIFY2(PgTestServer::startOwn(state, &output), qPrintable(output));
        own.emplace(state);
        QVERIFY(prepareDatabase(*own, database));
        // The authority is this server's own, so only the expiry makes the check fail.
        QVERIFY(own->presentCertificate(own->expiredCertificateFile()));
        authority = own->caFile();
    }
    const PgTestServer &server = own ? *own : m_server;
    const QString historyPath = m_folder.filePath(name + QStringLiteral(".sqlite"));
    const ClassServerConfig config = ClassServerConfig::read(
        writeConfig(name, className, role, name, host, authority, password, &server));
    QVERIFY2(config.usable(), qPrintable(config.problem()));
    AnswerHistory history(historyPath);
    history.setMachine(name);
    history.setOutbox(true);
    QVERIFY(history.open());
    QVERIFY(recordTests(history, 1, 5));

    QStringList messages;
    ClassCourier courier(config, historyPath, {100, 1000, 200, 500});
    courier.setProblemHandler([&messages](const QString &message) { messages.append(message); });
    history.setRecordedHandler([&courier] { courier.wake(); });
    courier.start();
    // Waits for the first problem message.
    QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 30000);
    // Tried again and again (every 200 ms here), and told once.
    QTRY_VERIFY_WITH_TIMEOUT(courier.failedAttempts() >= 3, 30000);
    // A new record wakes the courier; it fails again but must not bring a second message.
    QVERIFY(recordTests(history, 1, 1));
    QTRY_VERIFY_WITH_TIMEOUT(courier.failedAttempts() >= 5, 30000);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(reason), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(config.filePath()), qPrintable(messages.first()));
    // The message must contain neither role's password (the trimmed first line of its file) nor
    // the wrong password.
    for (const QString &role : {role4b, role3a}) {
        QFile secret(passwordFile(role));
        QVERIFY(secret.open(QIODevice::ReadOnly));
        QVERIFY(!messages.first().contains(QString::fromUtf8(secret.readLine()).trimmed()));
    }
    QVERIFY(!messages.first().contains(QLatin1String("not-the-password")));
    // Nothing lost: everything still waits, and nothing reached the server.
    QCOMPARE(outboxSize(historyPath), (1 + 5 + 1) + (1 + 1 + 1));
    QCOMPARE(courier.deliveredRecords(), 0);
    QCOMPARE(serverAnswers(name, server), qMakePair(0, 0));
    if (!expired)
        return;

    // Valid again: everything kept goes, once, and nothing more is said.
    QVERIFY(server.presentCertificate(server.serverCertificateFile()));
    QTRY_COMPARE_WITH_TIMEOUT(outboxSize(historyPath), 0, 30000);
    QCOMPARE(courier.deliveredRecords(), (1 + 5 + 1) + (1 + 1 + 1));
    // 5 + 1 = 6 answers, none twice.
    QCOMPARE(serverAnswers(name, server), qMakePair(6, 6));
    QCOMPARE(serverColumn(QStringLiteral("SELECT answer_uuid FROM zizodaved.answers"), server),
             localColumn(historyPath, QStringLiteral("SELECT answer_uuid FROM answers")));
    QCOMPARE(messages.size(), 1);
}

void TestClassCourier::serverAwayAndBack()
{
    // A server of this test's own, stopped and started again while the others go on.
    const QString state = m_folder.filePath(QStringLiteral("away.state"));
    QString output;
    QVERIFY2(PgTestServer::startOwn(state, &output), qPrintable(output));
    const auto stopServer = qScopeGuard([&state] { PgTestServer::stopOwn(state); });
    const PgTestServer server(state);
    QVERIFY2(server.isValid(), qPrintable(server.errorString()));
    QVERIFY(prepareDatabase(server, database));

    const QString historyPath = m_folder.filePath(QStringLiteral("away.sqlite"));
    const ClassServerConfig config =
        ClassServerConfig::read(writeConfig(QStringLiteral("away"), QStringLiteral("4b"), role4b,
                                            QStringLiteral("away"), {}, {}, {}, &server));
    AnswerHistory history(historyPath);
    history.setMachine(config.machine());
    history.setOutbox(true);
    QVERIFY(history.open());
    // The courier's real pauses: the longest is what bounds the delay after the server's return.
    ClassCourier courier(config, historyPath);
    history.setRecordedHandler([&courier] { courier.wake(); });
    courier.start();
    // 2 tests of 20 answers, delivered before the pause.
    QVERIFY(recordTests(history, 2, 20));
    QTRY_COMPARE_WITH_TIMEOUT(outboxSize(historyPath), 0, 20000);

    // Away in the middle of tests: the connection the courier holds is lost, which it learns
    // only when its next statement fails. Long enough for the pauses to reach their longest.
    QVERIFY(server.pause());
    const qint64 failuresBefore = courier.failedAttempts();
    QVERIFY(recordTests(history, 3, 20));
    // Waits for at least five more failed attempts while the server is paused.
    QTRY_VERIFY_WITH_TIMEOUT(courier.failedAttempts() >= failuresBefore + 5, 60000);
    // 3 tests of 1 + 20 + 1 records each: 66 waiting.
    QCOMPARE(outboxSize(historyPath), 3 * 22);

    QElapsedTimer back;
    QVERIFY(server.resume());
    back.start();
    // The clock runs from the server's return until the outbox is empty, at most 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(outboxSize(historyPath), 0, 30000);
    const qint64 deliveredAfterMs = back.elapsed();
    qInfo("delivered %lld ms after the server was back", deliveredAfterMs);
    // 5 tests of 20 answers: 100 on the server, all distinct.
    QCOMPARE(serverAnswers(QStringLiteral("away"), server), qMakePair(100, 100));
    QCOMPARE(serverColumn(QStringLiteral("SELECT answer_uuid FROM zizodaved.answers"), server),
             localColumn(historyPath, QStringLiteral("SELECT answer_uuid FROM answers")));
}

void TestClassCourier::killedWhileDelivering()
{
    // A copy of this program records and delivers without a pause and is killed at a random
    // moment, again and again; a last courier delivers what is left. Rounds: 5 here,
    // ZIZOD_COURIER_KILLS for a long run.
    const int rounds = qEnvironmentVariableIsSet("ZIZOD_COURIER_KILLS")
                           ? qEnvironmentVariableIntValue("ZIZOD_COURIER_KILLS")
                           : 5;
    const QString historyPath = m_folder.filePath(QStringLiteral("killed.sqlite"));
    const QString configPath = writeConfig(QStringLiteral("killed"), QStringLiteral("4b"), role4b,
                                           QStringLiteral("killed"));
    int killedWhileWaiting = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The settings and history paths, separated by a newline, as childMain splits them.
        environment.insert(QString::fromLatin1(childVariable), configPath + u'\n' + historyPath);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        // Each round lets the child run between 200 and 799 ms before killing it.
        QTest::qWait(200 + int(QRandomGenerator::global()->bounded(600)));
        // Still running means the child did not exit early through one of childMain's exit codes.
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();
        QVERIFY(child.waitForFinished());
        // Counts rounds killed while records were still waiting in the outbox.
        if (outboxSize(historyPath) > 0)
            ++killedWhileWaiting;
    }
    // Killed with records still on their way, not only between deliveries.
    QVERIFY(killedWhileWaiting > 0);

    // A courier in this process delivers whatever the killed children left.
    ClassCourier courier(ClassServerConfig::read(configPath), historyPath, quick);
    courier.start();
    QTRY_COMPARE_WITH_TIMEOUT(outboxSize(historyPath), 0, 30000);
    const QStringList local =
        localColumn(historyPath, QStringLiteral("SELECT answer_uuid FROM answers"));
    qInfo("%d kills, %lld answers recorded, %d kills with records waiting", rounds,
          qint64(local.size()), killedWhileWaiting);
    QVERIFY(local.size() > 0);
    const QPair<int, int> counts = serverAnswers(QStringLiteral("killed"), m_server);
    // Equal counts mean no answer was stored twice; the column comparison below shows that none is
    // missing.
    QCOMPARE(counts.first, counts.second);
    QCOMPARE(serverColumn(QStringLiteral("SELECT answer_uuid FROM zizodaved.answers "
                                         "WHERE machine = 'killed'"),
                          m_server),
             local);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // With childVariable set and non-empty, this process is the child that killedWhileDelivering
    // starts and kills, and it runs no tests.
    if (const QString job = qEnvironmentVariable(childVariable); !job.isEmpty()) {
        childMain(job);
        return 0;
    }
    TestClassCourier test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_classcourier.moc"
