/*
 * Runs the class server's setup command against a live PostgreSQL server from PgTestServer, then
 * connects as each role to see what the server lets it do. initTestCase makes a fresh database
 * with two classes, each with a machine role, and a teacher for each class. It also seeds one
 * test, answer and end per class and keeps the roles' passwords in files in a temporary folder.
 * The later slots depend on that state and on Qt Test running slots in declaration order:
 * whatEachRoleMay adds rows that rowsThereStayAsTheyWere then expects to find. Each connection
 * gets a new numbered name, and cleanupTestCase removes them all.
 */
#include "support/PgTestServer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// The class server's schema and setup command on a real PostgreSQL server: what a machine's role
// and a teacher's role may and may not do, and connections that check the server's certificate.
class TestClassServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void setupRunsAgainChangingNothing();
    void whatEachRoleMay_data();
    void whatEachRoleMay();
    void rowsThereStayAsTheyWere();
    void certificateChecked_data();
    void certificateChecked();
    void wrongPasswordNotInMessage();

private:
    // Reads role's password from its file: the first line, trimmed, or an empty string when the
    // file cannot be opened.
    QString passwordOf(const QString &role) const;
    // Where the setup command is told to keep role's password: one file per role in m_folder.
    QString passwordFile(const QString &role) const;
    // Runs statement as role; false with the server's reason when the server refused it.
    bool runAs(const QString &role, const QString &statement, QString *result, QString *refusal);

    // If this server is not valid, initTestCase fails and Qt Test skips every other slot.
    PgTestServer m_server;
    QTemporaryDir m_folder;
    // Counts the connection names handed out as rls.1, rls.2 and so on. cleanupTestCase removes
    // names 1 up to this count, so every new connection must take its name from ++m_connections.
    int m_connections = 0;
};

namespace {

// Dropped and made afresh in initTestCase, so each run starts from an empty database.
const QString database = QStringLiteral("class_rls");
// Roles are the whole server's, so they carry this test's prefix.
const QString machine4b = QStringLiteral("rls_machine_4b");
const QString machine3a = QStringLiteral("rls_machine_3a");
const QString teacher4b = QStringLiteral("rls_smith");
const QString teacher3a = QStringLiteral("rls_jones");

// Seeded by the superuser: one test of each class, with an answer and an end.
const QString test4b = QStringLiteral("4b000000-0000-4000-8000-000000000001");
const QString test3a = QStringLiteral("3a000000-0000-4000-8000-000000000001");

// Builds the insert of one test row for className with uuid as its id. Every other value is fixed,
// so two calls differ only in id and class.
QString insertTest(const QString &uuid, const QString &className)
{
    return QStringLiteral("INSERT INTO zizodaved.tests (test_uuid, class, machine, child_name, "
                          "child_key, mode, started_at, started_ms, problems_planned) VALUES "
                          "('%1', '%2', 'lab-1', 'Ann', 'ann', 'Addition', "
                          "'2026-12-01T09:00:00+01:00', 1796112000000, 20)")
        .arg(uuid, className);
}

// One right answer to test testUuid, stored under className. The answer's class and its test's
// class may differ, which lets a case try to hang a 4b answer on a 3a test.
QString insertAnswer(const QString &uuid, const QString &testUuid, const QString &className)
{
    return QStringLiteral("INSERT INTO zizodaved.answers (answer_uuid, test_uuid, class, machine, "
                          "problem_number, operand1, sign, operand2, typed, expected, correct, "
                          "shown_at, checked_at, checked_ms, response_ms) VALUES "
                          "('%1', '%2', '%3', 'lab-1', 1, '7', '+', '5', '12', 12, true, "
                          "'2026-12-01T09:00:01+01:00', '2026-12-01T09:00:03+01:00', "
                          "1796112003000, 2000)")
        .arg(uuid, testUuid, className);
}

// Ends testUuid with 19 right, the count rowsThereStayAsTheyWere reads back for each seeded end.
QString insertEnd(const QString &testUuid, const QString &className)
{
    return QStringLiteral("INSERT INTO zizodaved.test_ends (test_uuid, class, machine, ended_at, "
                          "ended_ms, problems_answered, right_count, wrong_count, percentage, "
                          "time_taken, elapsed_seconds) VALUES ('%1', '%2', 'lab-1', "
                          "'2026-12-01T09:05:00+01:00', 1796112300000, 20, 19, 1, 95, "
                          "'5 Minutes 0 Seconds', 300)")
        .arg(testUuid, className);
}

// Builds an id from classDigit and n, padded with zeros to 12 digits: uuid('4', 100) ends in
// 000000000100. The seeded answers use n = 100 and each case its own n, so two inserts clash only
// where a case means them to.
QString uuid(char classDigit, int n)
{
    return QStringLiteral("%1b000000-0000-4000-8000-%2")
        .arg(QChar::fromLatin1(classDigit))
        .arg(n, 12, 10, QLatin1Char('0'));
}

} // namespace

QString TestClassServer::passwordFile(const QString &role) const
{
    return m_folder.filePath(role + QStringLiteral(".password"));
}

QString TestClassServer::passwordOf(const QString &role) const
{
    QFile file(passwordFile(role));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine()).trimmed();
}

void TestClassServer::initTestCase()
{
    QVERIFY2(m_server.isValid(), qPrintable(m_server.errorString()));
    QVERIFY(m_folder.isValid());
    QString output;
    // A database of this test's own, made afresh.
    QVERIFY2(m_server.psql(QStringLiteral("postgres"),
                           QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database), &output),
             qPrintable(output));
    // Runs create, then add-class for each class, then add-teacher naming a class already added,
    // so each class exists before its teacher is given it.
    QVERIFY2(
        m_server.setup({QStringLiteral("--database"), database, QStringLiteral("create")}, &output),
        qPrintable(output));
    // One machine role per class, with each password written to its own file.
    for (const auto &[className, role] :
         {std::pair{QStringLiteral("4b"), machine4b}, std::pair{QStringLiteral("3a"), machine3a}}) {
        QVERIFY2(m_server.setup({QStringLiteral("--database"), database,
                                 QStringLiteral("add-class"), className, role, passwordFile(role)},
                                &output),
                 qPrintable(output));
    }
    QVERIFY2(m_server.setup({QStringLiteral("--database"), database, QStringLiteral("add-teacher"),
                             teacher4b, passwordFile(teacher4b), QStringLiteral("4b")},
                            &output),
             qPrintable(output));
    QVERIFY2(m_server.setup({QStringLiteral("--database"), database, QStringLiteral("add-teacher"),
                             teacher3a, passwordFile(teacher3a), QStringLiteral("3a")},
                            &output),
             qPrintable(output));
    // The setup command made the password files, for their owner's eyes only.
    for (const QString &role : {machine4b, machine3a, teacher4b, teacher3a}) {
        const QFileDevice::Permissions permissions = QFile::permissions(passwordFile(role));
        QVERIFY(permissions.testFlag(QFile::ReadOwner));
        QCOMPARE(permissions & 0x00ff, QFileDevice::Permissions()); // group and others
        // At least 20 characters, so the generated password is long and not merely present.
        QVERIFY(passwordOf(role).size() >= 20);
    }
    // A class name nobody added leaves no role behind.
    QVERIFY(!m_server.setup({QStringLiteral("--database"), database, QStringLiteral("add-teacher"),
                             QStringLiteral("rls_nobody"),
                             passwordFile(QStringLiteral("rls_nobody")), QStringLiteral("9z")},
                            &output));
    QVERIFY2(output.contains(QLatin1String("no class 9z")), qPrintable(output));
    // Nor is a password file left for that role.
    QVERIFY(!QFile::exists(passwordFile(QStringLiteral("rls_nobody"))));

    // Seeds, as the server's own user, one test, answer and end per class in one psql call. The
    // answers use n = 100, which later cases deliver again.
    QVERIFY2(m_server.psql(database,
                           QStringList{insertTest(test4b, QStringLiteral("4b")),
                                       insertAnswer(uuid('4', 100), test4b, QStringLiteral("4b")),
                                       insertEnd(test4b, QStringLiteral("4b")),
                                       insertTest(test3a, QStringLiteral("3a")),
                                       insertAnswer(uuid('3', 100), test3a, QStringLiteral("3a")),
                                       insertEnd(test3a, QStringLiteral("3a"))}
                               .join(u';'),
                           &output),
             qPrintable(output));
}

// Qt removes a connection name cleanly only once no QSqlDatabase copy still holds it; the slots
// let theirs go out of scope before this runs.
void TestClassServer::cleanupTestCase()
{
    for (int i = 1; i <= m_connections; ++i)
        QSqlDatabase::removeDatabase(QStringLiteral("rls.%1").arg(i));
}

// Runs create and add-class again over a database that holds data, then compares the answer count
// and the count of row-level policies before and after. A lost row or a repeated policy would
// change the output.
void TestClassServer::setupRunsAgainChangingNothing()
{
    QString before;
    QVERIFY(m_server.psql(database,
                          QStringLiteral("SELECT count(*) FROM zizodaved.answers; "
                                         "SELECT count(*) FROM pg_policies"),
                          &before));
    const QString password = passwordOf(machine4b);
    QString output;
    QVERIFY2(
        m_server.setup({QStringLiteral("--database"), database, QStringLiteral("create")}, &output),
        qPrintable(output));
    QVERIFY2(m_server.setup({QStringLiteral("--database"), database, QStringLiteral("add-class"),
                             QStringLiteral("4b"), machine4b, passwordFile(machine4b)},
                            &output),
             qPrintable(output));
    QString after;
    QVERIFY(m_server.psql(database,
                          QStringLiteral("SELECT count(*) FROM zizodaved.answers; "
                                         "SELECT count(*) FROM pg_policies"),
                          &after));
    QCOMPARE(after, before);
    // The existing password file was read, not replaced, and the password still opens.
    QCOMPARE(passwordOf(machine4b), password);
    QString result, refusal;
    // Logging in as the machine with the password read back from its file shows the role's
    // password on the server was left as it was.
    QVERIFY2(runAs(machine4b, QStringLiteral("SELECT 1"), &result, &refusal), qPrintable(refusal));
}

// Opens a new connection under a fresh name as role, with its stored password, and runs one
// statement. A statement that returns rows yields the first column of every row, joined by commas;
// any other yields the number of rows changed. On failure refusal gets the server's own text, or
// "cannot connect:" followed by the driver's error when the login fails.
bool TestClassServer::runAs(const QString &role, const QString &statement, QString *result,
                            QString *refusal)
{
    const QString name = QStringLiteral("rls.%1").arg(++m_connections);
    QSqlDatabase db = m_server.addConnection(name, database, role, passwordOf(role));
    if (!db.open()) {
        *refusal = QStringLiteral("cannot connect: ") + db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    const bool done = query.exec(statement);
    if (!done) {
        *refusal = query.lastError().databaseText();
    } else if (query.isSelect()) {
        QStringList values;
        while (query.next())
            values.append(query.value(0).toString());
        *result = values.join(u',');
    } else {
        *result = QString::number(query.numRowsAffected());
    }
    // The query is finished and the connection closed before returning, so cleanupTestCase can
    // remove its name.
    query.finish();
    db.close();
    return done;
}

void TestClassServer::whatEachRoleMay_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("statement");
    // Empty when the server must refuse the statement; else the first column of the rows read,
    // comma-separated, or the number of rows changed.
    QTest::addColumn<QString>("result");

    // An empty result stands for refusal, so no allowed statement may be expected to give an empty
    // string.
    const QString refused;
    const QString four = QStringLiteral("4b");
    const QString three = QStringLiteral("3a");

    // A machine reads nothing, not even its own class's rows, nor a row it just added.
    QTest::newRow("machine reads tests")
        << machine4b << QStringLiteral("SELECT test_uuid FROM zizodaved.tests") << refused;
    QTest::newRow("machine reads its class's answers")
        << machine4b << QStringLiteral("SELECT count(*) FROM zizodaved.answers WHERE class = '4b'")
        << refused;
    QTest::newRow("machine reads test ends")
        << machine4b << QStringLiteral("SELECT count(*) FROM zizodaved.test_ends") << refused;
    QTest::newRow("machine reads classes")
        << machine4b << QStringLiteral("SELECT class FROM zizodaved.classes") << refused;
    // INSERT with RETURNING needs the right to read the returned column, so even an insert this
    // machine may make is refused once it asks for a column back.
    QTest::newRow("machine reads back what it adds")
        << machine4b << insertTest(uuid('4', 1), four) + QStringLiteral(" RETURNING child_name")
        << refused;
    QTest::newRow("machine sees only its own membership")
        << machine4b << QStringLiteral("SELECT class FROM zizodaved.members") << four;
    // It changes and deletes nothing.
    QTest::newRow("machine changes a test")
        << machine4b << QStringLiteral("UPDATE zizodaved.tests SET child_name = 'Bob'") << refused;
    QTest::newRow("machine changes its class's answer")
        << machine4b
        << QStringLiteral("UPDATE zizodaved.answers SET correct = false WHERE class = '4b'")
        << refused;
    QTest::newRow("machine deletes answers")
        << machine4b << QStringLiteral("DELETE FROM zizodaved.answers") << refused;
    QTest::newRow("machine deletes its class's test end")
        << machine4b << QStringLiteral("DELETE FROM zizodaved.test_ends WHERE class = '4b'")
        << refused;
    QTest::newRow("machine empties a table")
        << machine4b << QStringLiteral("TRUNCATE zizodaved.answers") << refused;
    // ON CONFLICT DO UPDATE needs update rights, so the statement is refused as a whole although
    // this class's machine may insert.
    QTest::newRow("machine replaces on conflict")
        << machine4b
        << insertTest(test4b, four) +
               QStringLiteral(" ON CONFLICT (test_uuid) DO UPDATE SET child_name = 'Bob'")
        << refused;
    QTest::newRow("machine joins another class")
        << machine4b
        << QStringLiteral("INSERT INTO zizodaved.members VALUES ('rls_machine_4b', '3a', "
                          "'machine')")
        << refused;
    // It inserts its own class's rows, and no other class's.
    QTest::newRow("machine adds another class's test")
        << machine4b << insertTest(uuid('3', 1), three) << refused;
    QTest::newRow("machine adds another class's answer")
        << machine4b << insertAnswer(uuid('3', 2), test3a, three) << refused;
    // The answer's class and its test's class differ, so either the row check or the foreign key
    // refuses it; whatEachRoleMay accepts both reasons.
    QTest::newRow("machine adds an answer of its class to another class's test")
        << machine4b << insertAnswer(uuid('4', 2), test3a, four) << refused;
    QTest::newRow("machine ends another class's test")
        << machine4b << insertEnd(test3a, three) << refused;
    // The inserts allowed here stay in the database and are what rowsThereStayAsTheyWere later
    // finds, so changing their ids means changing its expected rows too.
    QTest::newRow("machine adds its class's test")
        << machine4b << insertTest(uuid('4', 3), four) << QStringLiteral("1");
    QTest::newRow("machine adds its class's answer")
        << machine4b << insertAnswer(uuid('4', 4), test4b, four) << QStringLiteral("1");
    // uuid('4', 100) is already seeded, so DO NOTHING changes 0 rows: a machine may deliver the
    // same row twice.
    QTest::newRow("machine delivers a row again")
        << machine4b << insertAnswer(uuid('4', 100), test4b, four) + " ON CONFLICT DO NOTHING"
        << QStringLiteral("0");
    // The 3a class's seeded answer id, sent by the 4b machine. The conflict leaves 0 rows changed,
    // and rowsThereStayAsTheyWere checks that the stored answer still belongs to the 3a test.
    QTest::newRow("machine delivers a row again with another class's id")
        << machine4b << insertAnswer(uuid('3', 100), test4b, four) + " ON CONFLICT DO NOTHING"
        << QStringLiteral("0");
    QTest::newRow("other class's machine adds its test")
        << machine3a << insertTest(uuid('3', 5), three) << QStringLiteral("1");

    // A teacher reads the classes given to it and nothing of another teacher's class.
    QTest::newRow("teacher of 4b reads tests")
        << teacher4b << QStringLiteral("SELECT DISTINCT class FROM zizodaved.tests") << four;
    QTest::newRow("teacher of 4b reads answers")
        << teacher4b << QStringLiteral("SELECT DISTINCT class FROM zizodaved.answers") << four;
    QTest::newRow("teacher of 4b reads test ends")
        << teacher4b << QStringLiteral("SELECT DISTINCT class FROM zizodaved.test_ends") << four;
    QTest::newRow("teacher of 4b reads classes")
        << teacher4b << QStringLiteral("SELECT class FROM zizodaved.classes") << four;
    // Another class's rows are hidden, not refused: the count is 0 rather than an error.
    QTest::newRow("teacher of 4b asks for 3a by name")
        << teacher4b << QStringLiteral("SELECT count(*) FROM zizodaved.answers WHERE class = '3a'")
        << QStringLiteral("0");
    QTest::newRow("teacher of 4b reads memberships")
        << teacher4b << QStringLiteral("SELECT class FROM zizodaved.members") << four;
    QTest::newRow("teacher of 3a reads tests")
        << teacher3a << QStringLiteral("SELECT DISTINCT class FROM zizodaved.tests") << three;
    // A teacher changes nothing.
    QTest::newRow("teacher adds a test") << teacher4b << insertTest(uuid('4', 6), four) << refused;
    QTest::newRow("teacher changes an answer")
        << teacher4b << QStringLiteral("UPDATE zizodaved.answers SET correct = true") << refused;
    QTest::newRow("teacher deletes a test end")
        << teacher4b << QStringLiteral("DELETE FROM zizodaved.test_ends") << refused;
    QTest::newRow("teacher gives itself another class")
        << teacher4b
        << QStringLiteral("INSERT INTO zizodaved.members VALUES ('rls_smith', '3a', 'teacher')")
        << refused;
}

// Runs one row as its role. A row that must be refused has to fail for a rule, so a mistyped
// statement fails the case instead of passing it. An allowed row must give exactly the expected
// rows or count.
void TestClassServer::whatEachRoleMay()
{
    QFETCH(QString, role);
    QFETCH(QString, statement);
    QFETCH(QString, result);
    QString got, refusal;
    const bool done = runAs(role, statement, &got, &refusal);
    if (result.isEmpty()) {
        QVERIFY2(!done, qPrintable(QStringLiteral("allowed, giving ") + got));
        // Refused by the rules, not for a mistake in the statement.
        QVERIFY2(refusal.contains(QLatin1String("permission denied")) ||
                     refusal.contains(QLatin1String("row-level security")) ||
                     refusal.contains(QLatin1String("foreign key")),
                 qPrintable(refusal));
    } else {
        QVERIFY2(done, qPrintable(refusal));
        QCOMPARE(got, result);
    }
}

void TestClassServer::rowsThereStayAsTheyWere()
{
    // Everything the superuser sees: the seeded rows as they were, and the rows the machines
    // were allowed to add, each once.
    QString rows;
    QVERIFY(m_server.psql(database,
                          QStringLiteral("SELECT test_uuid, class, child_name FROM zizodaved.tests "
                                         "ORDER BY test_uuid; "
                                         "SELECT answer_uuid, test_uuid, correct FROM "
                                         "zizodaved.answers ORDER BY answer_uuid; "
                                         "SELECT test_uuid, right_count FROM zizodaved.test_ends "
                                         "ORDER BY test_uuid"),
                          &rows));
    // psql prints each row's fields separated by tabs and true as t. The tests, answers and ends
    // follow one another, each in id order. No refused insert, such as uuid('4', 1) or uuid('4',
    // 6), may appear.
    const QString expected =
        QStringList{
            test3a + QStringLiteral("\t3a\tAnn"),
            uuid('3', 5) + QStringLiteral("\t3a\tAnn"),
            test4b + QStringLiteral("\t4b\tAnn"),
            uuid('4', 3) + QStringLiteral("\t4b\tAnn"),
            uuid('3', 100) + u'\t' + test3a + QStringLiteral("\tt"),
            uuid('4', 4) + u'\t' + test4b + QStringLiteral("\tt"),
            uuid('4', 100) + u'\t' + test4b + QStringLiteral("\tt"),
            test3a + QStringLiteral("\t19"),
            test4b + QStringLiteral("\t19"),
        }
            .join(u'\n') +
        u'\n';
    QCOMPARE(rows, expected);
}

// Each row connects as the 4b machine with full certificate checking. The name in the certificate
// passes and the numeric loopback address does not. The server's own certificate is not the
// authority that signed it, and a missing authority file cannot be used.
void TestClassServer::certificateChecked_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("authority");
    QTest::addColumn<bool>("connects");

    QTest::newRow("name in the certificate") << "localhost" << m_server.caFile() << true;
    QTest::newRow("address not in the certificate") << "127.0.0.1" << m_server.caFile() << false;
    QTest::newRow("not signed by the authority named")
        << "localhost" << m_server.serverCertificateFile() << false;
    QTest::newRow("authority file missing")
        << "localhost" << m_folder.filePath(QStringLiteral("none.crt")) << false;
}

void TestClassServer::certificateChecked()
{
    QFETCH(QString, host);
    QFETCH(QString, authority);
    QFETCH(bool, connects);
    const QString name = QStringLiteral("rls.%1").arg(++m_connections);
    QSqlDatabase db = m_server.addConnection(name, database, machine4b, passwordOf(machine4b));
    db.setHostName(host);
    // verify-full checks both the signature and that the host matches the certificate, which the
    // address row relies on.
    db.setConnectOptions(
        QStringLiteral("sslmode=verify-full;sslrootcert=%1;connect_timeout=10").arg(authority));
    // open() must succeed or fail exactly as the row says. On success the server's pg_stat_ssl
    // must show this very backend on SSL, so a connection without encryption cannot pass.
    QCOMPARE(db.open(), connects);
    if (connects) {
        QSqlQuery query(db);
        QVERIFY(
            query.exec(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")));
        QVERIFY(query.next());
        QVERIFY(query.value(0).toBool());
    }
    db.close();
}

// Logs in with a wrong password and checks that the server's message gives the reason without
// echoing the wrong password or the real one.
void TestClassServer::wrongPasswordNotInMessage()
{
    const QString name = QStringLiteral("rls.%1").arg(++m_connections);
    // The random number makes the wrong password a string that cannot turn up in the message by
    // chance.
    const QString wrong =
        QStringLiteral("not-the-password-%1").arg(QRandomGenerator::global()->generate());
    QSqlDatabase db = m_server.addConnection(name, database, machine4b, wrong);
    QVERIFY(!db.open());
    const QString message = db.lastError().text();
    QVERIFY2(message.contains(QLatin1String("password authentication failed")),
             qPrintable(message));
    QVERIFY(!message.contains(wrong));
    QVERIFY(!message.contains(passwordOf(machine4b)));
}

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestClassServer)
#include "tst_classserver.moc"
