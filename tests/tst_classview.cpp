/*
 * Runs the teacher's side against a PostgreSQL server from PgTestServer: initTestCase creates the
 * database, two classes each with a machine role and a teacher role, and inserts each class's
 * tests and answers as its own machine role. The slots then log in with a teacher role through
 * ClassReader and ClassWindow, check the counts ClassProgress and ChildProgress derive from those
 * rows, check that the other class stays hidden, check the one-line message for each way a login
 * can fail, and check that ClassLoginDialog keeps every field but the password. All slots depend
 * on the server and folder that initTestCase fills first.
 */
#include "domain/ChildKey.h"
#include "history/ClassReader.h"
#include "progress/ClassLoginDialog.h"
#include "progress/ClassWindow.h"
#include "progress/ProgressPlatform.h"
#include "support/PgTestServer.h"
#include "support/ProgressFakes.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The teacher's view against a real class server: a class whose answers were delivered by its
// machine's role, read with a teacher's role through the reader and through the class window,
// another teacher's class kept out of sight, and each way a connection can fail told in one
// sentence without the password.
class TestClassView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readerReadsTheClass();
    void otherTeachersClassUnseen();
    void connectionProblems_data();
    void connectionProblems();
    void windowShowsTheClass();
    void windowTellsLoginProblem_data();
    void windowTellsLoginProblem();
    void loginDialogRemembersAllButThePassword();

private:
    // Returns the trimmed first line of the role's password file, or an empty string when it
    // cannot be opened.
    QString passwordOf(const QString &role) const;
    // The same path is given to the setup command for the role and later read back by passwordOf.
    QString passwordFile(const QString &role) const;
    // Points at the shared server through its socket folder rather than a host name, with no
    // certificate authority set.
    ClassServerLogin loginFor(const QString &role) const;
    // When expired, starts a server of the test's own described in state, presenting an expired
    // certificate from its authority, and points login at it over TLS; the caller stops it.
    static bool toExpiredServer(bool expired, const QString &state, ClassServerLogin &login);

    // The shared server whose database every slot reads.
    PgTestServer m_server;
    // Holds the password files, settings files, state files and exported files of the run.
    QTemporaryDir m_folder;
};

namespace {

// Dropped and re-created by initTestCase, so each run starts without earlier rows.
const QString database = QStringLiteral("class_view");
const QString machine4b = QStringLiteral("view_machine_4b");
const QString machine3a = QStringLiteral("view_machine_3a");
const QString teacher4b = QStringLiteral("view_smith");
const QString teacher3a = QStringLiteral("view_jones");

// The instant the class is read at: 2026-12-10 17:00 local time; this week starts on 4 December,
// the week before on 27 November, the 30 days on 11 November, and "two weeks earlier" ends on
// 27 November.
QDateTime now()
{
    // Built in local time, so day boundaries and the 09:00 starts of testStatements follow the
    // machine's zone.
    return QDateTime(QDate(2026, 12, 10), QTime(17, 0));
}

// One answer as the class's machine would deliver it.
struct Answer
{
    int operand1;
    QString sign;
    int operand2;
    // Decides whether the typed value equals the expected value or is one more than it.
    bool right;
    // Subtracted from the check time to give the time the problem was shown.
    int responseMs;
};

// Statements that record a test of daysBefore days ago at 09:00 with its answers (5 s apart)
// and, when finished, its end, as the class's machine delivers them.
QStringList testStatements(const QString &className, const QString &name, int daysBefore,
                           const QString &mode, const QList<Answer> &answers, bool finished)
{
    // Static counters keep test and answer identifiers unique across every call in the run: the
    // third test's identifier ends in 3, padded to twelve digits.
    static int tests = 0;
    static int answerCount = 0;
    const QString testUuid =
        QStringLiteral("00000000-0000-4000-8000-%1").arg(++tests, 12, 10, QLatin1Char('0'));
    // The test starts daysBefore days before now at 09:00 local time.
    const QDateTime started = QDateTime(now().date().addDays(-daysBefore), QTime(9, 0));
    // Converting to a fixed offset makes the ISO string carry its offset explicitly.
    const auto iso = [](const QDateTime &at) {
        return at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate);
    };
    QStringList statements;
    statements.append(
        QStringLiteral("INSERT INTO zizodaved.tests (test_uuid, class, machine, child_name, "
                       "child_key, mode, started_at, started_ms, problems_planned) VALUES "
                       "('%1', '%2', 'lab-1', '%3', '%4', '%5', '%6', %7, 20)")
            .arg(testUuid, className, name, ChildKey::of(name), mode, iso(started))
            .arg(started.toMSecsSinceEpoch()));
    int right = 0;
    for (int i = 0; i < answers.size(); ++i) {
        const Answer &answer = answers[i];
        // Answer i is checked 5 s times (i + 1) after the start: the first at +5 s, the fourth at
        // +20 s.
        const QDateTime checked = started.addSecs(5 * (i + 1));
        // Only X and + are worked out; any other sign gives an expected value of 0.
        const qint64 expected = answer.sign == u'X'   ? answer.operand1 * answer.operand2
                                : answer.sign == u'+' ? answer.operand1 + answer.operand2
                                                      : 0;
        right += answer.right ? 1 : 0;
        // Wrong answers are typed as expected + 1: a wrong 7 X 8 is typed as 57 against an
        // expected 56.
        statements.append(
            QStringLiteral(
                "INSERT INTO zizodaved.answers (answer_uuid, test_uuid, class, machine, "
                "problem_number, operand1, sign, operand2, typed, expected, correct, shown_at, "
                "checked_at, checked_ms, response_ms) VALUES ('%1', '%2', '%3', 'lab-1', %4, "
                "'%5', '%6', '%7', '%8', %9, %10, '%11', '%12', %13, %14)")
                .arg(QStringLiteral("10000000-0000-4000-8000-%1")
                         .arg(++answerCount, 12, 10, QLatin1Char('0')),
                     testUuid, className)
                .arg(i + 1)
                .arg(answer.operand1)
                .arg(answer.sign)
                .arg(answer.operand2)
                .arg(answer.right ? expected : expected + 1)
                .arg(expected)
                .arg(answer.right ? QStringLiteral("true") : QStringLiteral("false"))
                .arg(iso(checked.addMSecs(-answer.responseMs)), iso(checked))
                .arg(checked.toMSecsSinceEpoch())
                .arg(answer.responseMs));
    }
    // Unfinished tests get no test_ends row, which is how Ann's second test stays unfinished.
    if (finished) {
        // The end comes 5 s after the last answer: four answers end at +25 s.
        const QDateTime ended = started.addSecs(5 * (answers.size() + 1));
        // The time taken and elapsed seconds are fixed text and 60 whatever the answers; the
        // percentage is right over answered, such as 6 of 12 giving 50, and 0 when there are no
        // answers.
        statements.append(
            QStringLiteral("INSERT INTO zizodaved.test_ends (test_uuid, class, machine, ended_at, "
                           "ended_ms, problems_answered, right_count, wrong_count, percentage, "
                           "time_taken, elapsed_seconds) VALUES ('%1', '%2', 'lab-1', '%3', %4, "
                           "%5, %6, %7, %8, '1 Minute(s) and 0 Second(s).', 60)")
                .arg(testUuid, className, iso(ended))
                .arg(ended.toMSecsSinceEpoch())
                .arg(answers.size())
                .arg(right)
                .arg(answers.size() - right)
                .arg(answers.isEmpty() ? 0.0 : 100.0 * right / answers.size()));
    }
    return statements;
}

QList<Answer> repeated(const Answer &answer, int times)
{
    // Builds a list of times identical answers, such as twelve 3 X 4 answers for Ben.
    return QList<Answer>(times, answer);
}

} // namespace

QString TestClassView::passwordFile(const QString &role) const
{
    return m_folder.filePath(role + QStringLiteral(".password"));
}

QString TestClassView::passwordOf(const QString &role) const
{
    QFile file(passwordFile(role));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine()).trimmed();
}

ClassServerLogin TestClassView::loginFor(const QString &role) const
{
    ClassServerLogin login;
    login.host = m_server.socketFolder();
    login.port = m_server.port();
    login.database = database;
    login.role = role;
    return login;
}

// When expired is false, login is left untouched and true is returned.
bool TestClassView::toExpiredServer(bool expired, const QString &state, ClassServerLogin &login)
{
    if (!expired)
        return true;
    QString output;
    // The tool's output is logged only when the separate server fails to start.
    if (!PgTestServer::startOwn(state, &output)) {
        qWarning().noquote() << output;
        return false;
    }
    // Opens the server just started through its state file to learn its port and files.
    const PgTestServer server(state);
    // The certificates are made out for localhost, so the name must match and the only failure
    // left is the expiry.
    login.host = QStringLiteral("localhost");
    login.port = server.port();
    login.authorityFile = server.caFile();
    // The result is whether the server could be made to present its expired certificate.
    return server.presentCertificate(server.expiredCertificateFile());
}

void TestClassView::initTestCase()
{
    // Every slot needs the server, so a failure here stops the run with the server's error text.
    QVERIFY2(m_server.isValid(), qPrintable(m_server.errorString()));
    QVERIFY(m_folder.isValid());
    QString output;
    // Dropped through the postgres database, since the database being removed cannot be the one
    // connected to.
    QVERIFY2(m_server.psql(QStringLiteral("postgres"),
                           QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database), &output),
             qPrintable(output));
    const QStringList inDatabase{QStringLiteral("--database"), database};
    QVERIFY2(m_server.setup(inDatabase + QStringList{QStringLiteral("create")}, &output),
             qPrintable(output));
    // Each class gets a machine role that delivers its rows and a teacher role that reads them,
    // and each role's password file is named for the setup command.
    for (const auto &[className, machine, teacher] :
         {std::tuple{QStringLiteral("4b"), machine4b, teacher4b},
          std::tuple{QStringLiteral("3a"), machine3a, teacher3a}}) {
        QVERIFY2(m_server.setup(inDatabase + QStringList{QStringLiteral("add-class"), className,
                                                         machine, passwordFile(machine)},
                                &output),
                 qPrintable(output));
        QVERIFY2(m_server.setup(inDatabase + QStringList{QStringLiteral("add-teacher"), teacher,
                                                         passwordFile(teacher), className},
                                &output),
                 qPrintable(output));
    }

    // Class 4b, as its machine delivered it:
    //  Ann: 7 X 8 wrong twice on 20 November; right quickly twice on 8 December, with 6 X 7 right
    //       then wrong: fluent in 7 X 8 now, in nothing two weeks earlier; 3 of 4 right this week.
    //  Ben: 3 X 4 right 12 times on 30 November (the week before); on 9 December 6 wrong then 6
    //       right: 50 % this week after 100 %; fluent in his one fact.
    //  Cleo (typed " cleo" first): 2 + 3 right quickly three times on 15 November; 5 + 5 wrong
    //       on 7 December: fluent in 2 + 3 then and now, no growth.
    QStringList class4b;
    // Cleo's first test is typed as " cleo", so the reader must merge it with "Cleo" under one
    // child key.
    class4b << testStatements(QStringLiteral("4b"), QStringLiteral("Ann"), 20,
                              QStringLiteral("Multiplication"),
                              {{7, QStringLiteral("X"), 8, false, 5000},
                               {7, QStringLiteral("X"), 8, false, 5000}},
                              true)
            << testStatements(QStringLiteral("4b"), QStringLiteral("Ann"), 2,
                              QStringLiteral("Multiplication"),
                              {{7, QStringLiteral("X"), 8, true, 2000},
                               {7, QStringLiteral("X"), 8, true, 2000},
                               {6, QStringLiteral("X"), 7, true, 2500},
                               {6, QStringLiteral("X"), 7, false, 4000}},
                              false)
            << testStatements(QStringLiteral("4b"), QStringLiteral("Ben"), 10,
                              QStringLiteral("Multiplication"),
                              repeated({3, QStringLiteral("X"), 4, true, 1500}, 12), true)
            << testStatements(QStringLiteral("4b"), QStringLiteral("Ben"), 1,
                              QStringLiteral("Multiplication"),
                              repeated({3, QStringLiteral("X"), 4, false, 5000}, 6) +
                                  repeated({3, QStringLiteral("X"), 4, true, 1500}, 6),
                              true)
            << testStatements(QStringLiteral("4b"), QStringLiteral(" cleo"), 25,
                              QStringLiteral("Addition"),
                              repeated({2, QStringLiteral("+"), 3, true, 1000}, 3), true)
            << testStatements(QStringLiteral("4b"), QStringLiteral("Cleo"), 3,
                              QStringLiteral("Addition"),
                              {{5, QStringLiteral("+"), 5, false, 6000}}, true);
    // Class 3a: Dan, whom the teacher of 4b must never see.
    const QStringList class3a =
        testStatements(QStringLiteral("3a"), QStringLiteral("Dan"), 1, QStringLiteral("Addition"),
                       repeated({1, QStringLiteral("+"), 1, true, 900}, 5), true);
    // Each class's rows go in as its own machine's role.
    for (const auto &[machine, statements] :
         {std::pair{machine4b, class4b}, std::pair{machine3a, class3a}}) {
        // The connection is named after the machine role and logs in with its own password, so the
        // rows go in with that role's rights.
        QSqlDatabase db = m_server.addConnection(machine, database, machine, passwordOf(machine));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text() + statement));
    }
    // Removed after the loop, once every db and query handle of the connection has gone out of
    // scope.
    QSqlDatabase::removeDatabase(machine4b);
    QSqlDatabase::removeDatabase(machine3a);
}

void TestClassView::cleanupTestCase() {}

void TestClassView::readerReadsTheClass()
{
    // Opens with teacher4b's role and password, which sees only class 4b.
    ClassReader reader;
    QVERIFY2(reader.open(loginFor(teacher4b), passwordOf(teacher4b)),
             qPrintable(reader.errorString()));
    QCOMPARE(reader.classes(), QStringList{QStringLiteral("4b")});

    // The spans are reckoned from the fixed now, so the weeks and the 30 days stay the same on any
    // run date.
    const ClassSpans spans = ClassProgress::spans(Period::Last30Days, now());
    const std::optional<ClassSnapshot> snapshot = reader.snapshot(QStringLiteral("4b"), spans);
    QVERIFY2(snapshot, qPrintable(reader.errorString()));
    const ClassProgress progress(*snapshot);
    // Dan belongs to 3a, so only Ann, Ben and Cleo appear.
    QCOMPARE(progress.children().size(), 3);

    struct Expected
    {
        QString name;
        int tests, answers, right, answersBefore, rightBefore, factsMet, fluent, fluentEarlier;
        // An empty set means the child needs no help.
        ClassProgress::HelpReasons help;
    };
    // Ann's twenty-day-old test counts in the 30 days but not this week; Ben's 6 of 12 this week
    // against 12 of 12 the week before gives PercentageFell; Cleo is fluent in 2 + 3 both now and
    // two weeks earlier, which gives NoGrowth.
    const Expected expected[] = {
        {QStringLiteral("Ann"), 1, 4, 3, 0, 0, 2, 1, 0, {}},
        {QStringLiteral("Ben"), 1, 12, 6, 12, 12, 1, 1, 0,
         ClassProgress::HelpReason::PercentageFell},
        {QStringLiteral("Cleo"), 1, 1, 0, 0, 0, 2, 1, 1, ClassProgress::HelpReason::NoGrowth},
    };
    for (int i = 0; i < 3; ++i) {
        const ClassProgress::ChildRow &row = progress.children()[i];
        const Expected &want = expected[i];
        QCOMPARE(row.name, want.name);
        QCOMPARE(row.testsThisWeek, want.tests);
        QCOMPARE(row.answersThisWeek, want.answers);
        QCOMPARE(row.rightThisWeek, want.right);
        QCOMPARE(row.answersWeekBefore, want.answersBefore);
        QCOMPARE(row.rightWeekBefore, want.rightBefore);
        QCOMPARE(row.factsMet, want.factsMet);
        QCOMPARE(row.fluent, want.fluent);
        QCOMPARE(row.fluentEarlier, want.fluentEarlier);
        QCOMPARE(row.help, want.help);
    }
    // The key of " cleo" and "Cleo" is one child, shown as last typed.
    QCOMPARE(progress.children()[2].key, QStringLiteral("cleo"));

    // Multiplication: Ann and Ben practised it; 7 x 8 and 3 x 4 have one fluent child each.
    QCOMPARE(progress.grids().size(), 2);
    // Addition comes first; only Cleo practised it, so its grid counts one child.
    const ClassProgress::Grid &addition = progress.grids()[0];
    QCOMPARE(addition.kind, Mode::Addition);
    QCOMPARE(addition.children, 1);
    // Three quick right 2 + 3 answers make it fluent; the one wrong 5 + 5 counts as met but not
    // fluent.
    QCOMPARE(addition.share(2, 3).fluent, 1);
    QCOMPARE(addition.share(5, 5).fluent, 0);
    QCOMPARE(addition.share(5, 5).met, 1);
    const ClassProgress::Grid &times = progress.grids()[1];
    // Ann and Ben practised multiplication, so each fact's share is out of two children.
    QCOMPARE(times.children, 2);
    QCOMPARE(times.share(7, 8).fluent, 1);
    QCOMPARE(times.share(3, 4).fluent, 1);
    QCOMPARE(times.share(6, 7).fluent, 0);
    QCOMPARE(times.share(6, 7).met, 1);

    // With only the last 7 days judged, Cleo's 2 + 3 of 15 November is out of sight.
    const std::optional<ClassSnapshot> week =
        reader.snapshot(QStringLiteral("4b"), ClassProgress::spans(Period::Last7Days, now()));
    QVERIFY(week);
    // Cleo keeps her place as the third child; only her 5 + 5 remains, so factsMet drops from 2 to
    // 1.
    QCOMPARE(ClassProgress(*week).children()[2].factsMet, 1);

    // One child's own history, as the home reader would give it.
    const std::optional<ChildHistory> ann =
        reader.history(QStringLiteral("4b"), QStringLiteral("ann"), spans.periodFromMs, true);
    QVERIFY2(ann, qPrintable(reader.errorString()));
    // Ann's two tests hold two and four answers, six in all.
    QCOMPARE(ann->tests.size(), 2);
    QCOMPARE(ann->answers.size(), 6);
    QCOMPARE(ann->tests[0].finished, true);
    // The older test ended with both answers wrong.
    QCOMPARE(ann->tests[0].right, 0);
    // The newer test has no end row, so it is unfinished.
    QCOMPARE(ann->tests[1].finished, false);
    QCOMPARE(ann->tests[1].mode, QStringLiteral("Multiplication"));
    // The third answer is the first of the newer test: 7 X 8, right, in 2000 ms.
    QCOMPARE(ann->answers[2].testId, ann->tests[1].id);
    QCOMPARE(ann->answers[2].operand1, QStringLiteral("7"));
    QCOMPARE(ann->answers[2].correct, true);
    QCOMPARE(ann->answers[2].responseMs, 2000);
    QVERIFY(!ann->answers[2].checkedAt.isEmpty());
    const ChildProgress annProgress(*ann);
    // The unfinished test's counts come from its answers alone: four answered, three right.
    QCOMPARE(annProgress.tests()[1].answered, 4);
    QCOMPARE(annProgress.tests()[1].right, 3);
}

void TestClassView::otherTeachersClassUnseen()
{
    // Logs in as the teacher of 3a, who must not see 4b.
    ClassReader reader;
    QVERIFY2(reader.open(loginFor(teacher3a), passwordOf(teacher3a)),
             qPrintable(reader.errorString()));
    QCOMPARE(reader.classes(), QStringList{QStringLiteral("3a")});
    const ClassSpans spans = ClassProgress::spans(Period::All, now());
    // Asking for 4b by name brings back nothing of it.
    const std::optional<ClassSnapshot> other = reader.snapshot(QStringLiteral("4b"), spans);
    QVERIFY(other);
    QVERIFY(other->children.isEmpty());
    QVERIFY(other->facts.isEmpty());
    const std::optional<ChildHistory> ann =
        reader.history(QStringLiteral("4b"), QStringLiteral("ann"), 0);
    QVERIFY(ann);
    QVERIFY(ann->tests.isEmpty());
    QVERIFY(ann->answers.isEmpty());
    // Its own class it reads.
    const std::optional<ClassSnapshot> own = reader.snapshot(QStringLiteral("3a"), spans);
    QVERIFY(own);
    // Only Dan's row comes back for the teacher's own class.
    QCOMPARE(own->children.size(), 1);
    QCOMPARE(own->children[0].name, QStringLiteral("Dan"));
}

void TestClassView::connectionProblems_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("authority"); // empty: no TLS
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("password"); // empty: the role's own
    // Empty: the login must succeed and list class 4b.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("expired"); // on a server of its own whose certificate has expired
    const QString localhost = QStringLiteral("localhost");
    const QString ca = m_server.caFile();
    // The certificate authority and host name both match, so the login succeeds over TLS.
    QTest::newRow("right certificate and name")
        << localhost << ca << teacher4b << QString() << QString() << false;
    QTest::newRow("wrong password")
        << localhost << ca << teacher4b << QStringLiteral("Wr0ngPassw0rd") << "refused the role"
        << false;
    // The empty host keeps the socket folder from loginFor and the empty authority leaves TLS off,
    // so the refusal comes from the password alone.
    QTest::newRow("wrong password over the socket")
        << QString() << QString() << teacher4b << QStringLiteral("Wr0ngPassw0rd")
        << "refused the role" << false;
    // The .invalid top-level domain is reserved and never resolves.
    QTest::newRow("unknown host") << QStringLiteral("no-such-host.invalid") << QString()
                                  << teacher4b << QString() << "cannot be found" << false;
    // The certificate is for "localhost", not for the address.
    QTest::newRow("certificate for another name")
        << QStringLiteral("127.0.0.1") << ca << teacher4b << QString()
        << "could not be trusted: its certificate is made out for another name than 127.0.0.1"
        << false;
    // The server's own certificate is given as the authority, so the chain cannot be checked and
    // the message names that file.
    QTest::newRow("certificate not from the authority")
        << localhost << m_server.serverCertificateFile() << teacher4b << QString()
        << "could not be trusted: its certificate has expired or was not signed by the "
           "certificate authority " +
               m_server.serverCertificateFile()
        << false;
    // Runs on a separate server presenting an expired certificate from its own authority.
    QTest::newRow("certificate expired")
        << localhost << ca << teacher4b << QString()
        << "could not be trusted: its certificate has expired or was not signed" << true;
    // A machine role can log in but teaches no class, so it is told it is not a teacher.
    QTest::newRow("a machine's role is no teacher")
        << localhost << ca << machine4b << QString() << "not one of its teachers" << false;
}

void TestClassView::connectionProblems()
{
    QFETCH(QString, host);
    QFETCH(QString, authority);
    QFETCH(QString, role);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    QFETCH(bool, expired);
    ClassServerLogin login = loginFor(role);
    if (!host.isEmpty())
        login.host = host;
    // Always assigned, so an empty column turns TLS off even where loginFor might have set it.
    login.authorityFile = authority;
    const QString state = m_folder.filePath(QStringLiteral("expired-reader.state"));
    // The guard stops the separate server on every way out of the slot, including a failed check;
    // for rows without one, stopOwn is still called.
    const auto stopServer = qScopeGuard([&state] { PgTestServer::stopOwn(state); });
    QVERIFY(toExpiredServer(expired, state, login));
    if (password.isEmpty())
        password = passwordOf(role);
    ClassReader reader;
    // A row's own password replaces the role's real one only when the column is filled.
    const bool opened = reader.open(login, password);
    // Classes are asked for only after a successful open; a failed open leaves them empty.
    const std::optional<QStringList> classes = opened ? reader.classes() : std::nullopt;
    // Read in both cases, so a failure message is available even when open succeeded and classes
    // failed.
    const QString message = reader.errorString();
    if (expected.isEmpty()) {
        QVERIFY2(classes, qPrintable(message));
        QCOMPARE(*classes, QStringList{QStringLiteral("4b")});
        return;
    }
    QVERIFY(!classes);
    QVERIFY2(message.contains(expected), qPrintable(message));
    // The password actually sent, whether wrong or real, must never be echoed.
    QVERIFY2(!message.contains(password), qPrintable(message));
    // One sentence or two, never the server's whole dump.
    QVERIFY2(!message.contains(u'\n'), qPrintable(message));
}

void TestClassView::windowShowsTheClass()
{
    const QString settings = m_folder.filePath(QStringLiteral("window.ini"));
    // The fake platform holds the window's settings file, a practice settings file, the fixed now
    // and the save dialog that the exports use.
    FakeProgressPlatform fakes(settings, m_folder.filePath(QStringLiteral("practice.ini")), now());
    ClassWindow window(fakes.platform);
    window.show();
    // The connection and loading finish later, so the checks that follow wait with QTRY.
    window.connectTo(loginFor(teacher4b), passwordOf(teacher4b));

    auto *table = window.findChild<QTableView *>(QStringLiteral("childrenTable"));
    QVERIFY(table);
    QTRY_COMPARE(table->model()->rowCount(), 3);
    const auto cell = [table](int row, int column) {
        return table->model()->index(row, column).data().toString();
    };
    // Ben's row: one test this week, 50.0 % against 100.0 %, one fact met; the sixth column holds
    // the help reason.
    QCOMPARE(cell(1, 0), QStringLiteral("Ben"));
    QCOMPARE(cell(1, 1), QStringLiteral("1"));
    QCOMPARE(cell(1, 2), QStringLiteral("50.0 %"));
    QCOMPARE(cell(1, 3), QStringLiteral("100.0 %"));
    QCOMPARE(cell(1, 4), QStringLiteral("1"));
    QCOMPARE(cell(1, 6), QStringLiteral("fewer right answers than the week before"));
    QCOMPARE(cell(2, 6), QStringLiteral("no new fluent facts in two weeks"));

    auto *help = window.findChild<QListWidget *>(QStringLiteral("helpList"));
    // Ben and Cleo need help, Ann does not; Ben's entry comes first.
    QCOMPARE(help->count(), 2);
    QVERIFY(help->item(0)->text().startsWith(QStringLiteral("Ben: ")));

    auto *grid = window.findChild<QTableView *>(QStringLiteral("classFactGrid"));
    auto *modes = window.findChild<QComboBox *>(QStringLiteral("factModeChooser"));
    QCOMPARE(modes->count(), 2);
    modes->setCurrentIndex(1); // Multiplication: rows 3, 6, 7; columns 4, 7, 8
    QCOMPARE(grid->model()->rowCount(), 3);
    // One of the two multiplication children is fluent in 7 x 8, shown as 50.
    QCOMPARE(grid->model()->index(2, 2).data().toString(), QStringLiteral("50")); // 7 x 8
    // 6 x 7 has no fluent child, so the cell shows 0 and the tooltip tells that one child tried
    // it.
    QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("0"));  // 6 x 7
    QVERIFY(grid->model()
                ->index(1, 1)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("0 of 2 children fluent (1 tried it)")));

    // The first child's own views follow, then another's when chosen.
    QTRY_COMPARE(window.childProgress().tests().size(), 2);
    QCOMPARE(window.currentChildKey(), QStringLiteral("ann"));
    auto *children = window.findChild<QComboBox *>(QStringLiteral("childChooser"));
    children->setCurrentIndex(children->findData(QStringLiteral("ben")));
    // Ben's two tests hold 12 answers each, 24 in all.
    QTRY_COMPARE(window.childProgress().answers().size(), 24);
    QCOMPARE(window.childProgress().tests().size(), 2);
    // Waits for the window to finish loading before the exports are triggered.
    QTRY_VERIFY(!window.busy());

    // The class's files.
    const QString csvPath = m_folder.filePath(QStringLiteral("class.csv"));
    // The queued path answers the save dialog that the export opens.
    fakes.saveDialog.answers.enqueue(csvPath);
    window.findChild<QAction *>(QStringLiteral("actionExportCsv"))->trigger();
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    // Header, three children and the empty piece after the final line end make five pieces; each
    // line ends in CRLF, so a carriage return is left before each split.
    QCOMPARE(lines.size(), 5);
    // Ben's line repeats his expected counts: tests, answers and right this week, the week
    // before's answers and right, facts met, fluent, fluent earlier and the reason.
    QCOMPARE(lines[2], QByteArray("4b,Ben,1,12,6,50,12,12,100,1,1,0,percentage fell\r"));
    QVERIFY(fakes.saveDialog.asked.constLast().suggestedPath.contains(QStringLiteral("Class 4b")));

    const QString pdfPath = m_folder.filePath(QStringLiteral("class.pdf"));
    fakes.saveDialog.answers.enqueue(pdfPath);
    window.findChild<QAction *>(QStringLiteral("actionExportPdf"))->trigger();
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
    // No message dialog appeared, so neither export reported a failure.
    QVERIFY(fakes.dialogs.shown().isEmpty());

    // The class chosen is remembered, the password nowhere.
    window.close();
    QFile ini(settings);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray remembered = ini.readAll();
    QVERIFY(remembered.contains("Class=4b"));
    QVERIFY(!remembered.contains(passwordOf(teacher4b).toUtf8()));
}

void TestClassView::windowTellsLoginProblem_data()
{
    QTest::addColumn<QString>("password"); // empty: the role's own
    QTest::addColumn<bool>("expired");     // on a server of its own whose certificate has expired
    QTest::addColumn<QString>("expected");
    QTest::newRow("wrong password")
        << QStringLiteral("NotThePassword42") << false << "refused the role view_smith";
    QTest::newRow("certificate expired")
        << QString() << true << "could not be trusted: its certificate has expired";
}

void TestClassView::windowTellsLoginProblem()
{
    QFETCH(QString, password);
    QFETCH(bool, expired);
    QFETCH(QString, expected);
    ClassServerLogin login = loginFor(teacher4b);
    const QString state = m_folder.filePath(QStringLiteral("expired-window.state"));
    const auto stopServer = qScopeGuard([&state] { PgTestServer::stopOwn(state); });
    QVERIFY(toExpiredServer(expired, state, login));
    if (password.isEmpty())
        password = passwordOf(teacher4b);
    FakeProgressPlatform fakes(m_folder.filePath(QStringLiteral("wrong.ini")),
                               m_folder.filePath(QStringLiteral("practice.ini")), now());
    ClassWindow window(fakes.platform);
    window.show();
    window.connectTo(login, password);
    auto *message = window.findChild<QLabel *>(QStringLiteral("message"));
    // The message comes asynchronously, so the check waits for it.
    QTRY_VERIFY2(message->text().contains(expected), qPrintable(message->text()));
    QVERIFY(!message->text().contains(password));
    QTRY_VERIFY(!window.busy());
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("pages"));
    // A failed login leaves the window on its message page rather than the class view.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("messagePage"));
}

void TestClassView::loginDialogRemembersAllButThePassword()
{
    const QString path = m_folder.filePath(QStringLiteral("dialog.ini"));
    QSettings settings(path, QSettings::IniFormat);
    const QString passwordPath = m_folder.filePath(QStringLiteral("teacher.password"));
    QFile file(passwordPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Typed-Secret-1\n");
    file.close();
    // A password file readable by other users must be refused.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    {
        ClassLoginDialog dialog(settings);
        dialog.findChild<QLineEdit *>(QStringLiteral("hostEdit"))->setText(QStringLiteral("srv"));
        dialog.findChild<QLineEdit *>(QStringLiteral("roleEdit"))->setText(QStringLiteral("smith"));
        dialog.findChild<QLineEdit *>(QStringLiteral("passwordFileEdit"))->setText(passwordPath);
        // The first accept fails on the file's permissions, so the dialog stays rejected and
        // explains why.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY2(dialog.problem().contains(QStringLiteral("can be read by other users")),
                 qPrintable(dialog.problem()));
        // With the file readable only by its owner, the same fields are accepted and the password
        // is read from it.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.password(), QStringLiteral("Typed-Secret-1"));
    }
    {
        // Typed instead: remembered all but the password.
        ClassLoginDialog dialog(settings);
        // A fresh dialog on the same settings restores the host and password file from the first.
        QCOMPARE(dialog.login().host, QStringLiteral("srv"));
        QCOMPARE(dialog.login().passwordFile, passwordPath);
        // Clearing the password file enables the password field, which masks what is typed.
        dialog.findChild<QLineEdit *>(QStringLiteral("passwordFileEdit"))->clear();
        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
        QVERIFY(password->isEnabled());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        password->setText(QStringLiteral("Typed-Secret-2"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.password(), QStringLiteral("Typed-Secret-2"));
        // The typed password is cleared from the field once accepted.
        QVERIFY(password->text().isEmpty());
    }
    // Flushes QSettings to disk so the raw file holds what both dialogs remembered.
    settings.sync();
    QFile ini(path);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray remembered = ini.readAll();
    QVERIFY(remembered.contains("Host=srv"));
    QVERIFY(remembered.contains("Role=smith"));
    // Neither password, from the file or typed, was written to the settings.
    QVERIFY(!remembered.contains("Typed-Secret"));
}

QTEST_MAIN(TestClassView)
#include "tst_classview.moc"
