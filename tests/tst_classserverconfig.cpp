/*
 * Checks how ClassServerConfig::read turns a settings file into a class server configuration: an
 * absent file means no class server and no problem, a complete file yields its values and its
 * password, and each flawed file yields a problem sentence that names the file and leaves out the
 * password. The last pair of slots hands such settings to ClassDelivery and checks what it tells
 * through its callback and what waits in the history's outbox table. Every slot shares one
 * temporary folder, and initTestCase must first write the password file there.
 */
#include "history/AnswerHistory.h"
#include "history/ClassDelivery.h"
#include "history/ClassServerConfig.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

// The class server's settings file as an administrator writes it: what makes it usable, and a
// problem told in one sentence that names the file and never the password.
class TestClassServerConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noFileNoClassServer();
    void usableFile();
    void problems_data();
    void problems();
    void connectOptions_data();
    void connectOptions();
    void deliveryWithSettingsThatCannotBeUsed_data();
    void deliveryWithSettingsThatCannotBeUsed();

private:
    // Creates or truncates the file, so a later call with the same name replaces the text, and
    // returns the full path for use in settings text.
    QString write(const QString &name, const QByteArray &text);

    // Holds every settings, password and history file of the run, removed with the test object.
    QTemporaryDir m_folder;
    QString m_passwordFile;
    QString m_authority;
};

namespace {

// Written into the password file, then searched for in each problem sentence to show it never
// appears there.
constexpr char password[] = "s3cret-Pa55word";

} // namespace

QString TestClassServerConfig::write(const QString &name, const QByteArray &text)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    return path;
}

void TestClassServerConfig::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The password is followed by CRLF, so readPassword must strip the line end to match the bare
    // constant in usableFile.
    m_passwordFile = write(QStringLiteral("class.password"), QByteArray(password) + "\r\n");
    m_authority = write(QStringLiteral("ca.crt"), "a certificate");
}

void TestClassServerConfig::noFileNoClassServer()
{
    // No file is written under this name, so read meets a missing file.
    const ClassServerConfig config =
        ClassServerConfig::read(m_folder.filePath(QStringLiteral("absent.conf")));
    QVERIFY(!config.configured());
    QVERIFY(!config.usable());
    // A missing file is not an error: the problem stays empty, unlike any present but incomplete
    // file.
    QVERIFY(config.problem().isEmpty());
}

void TestClassServerConfig::usableFile()
{
    // Spaces around the equals sign in the Host line and an explicit Port are read as written.
    const ClassServerConfig config = ClassServerConfig::read(write(
        QStringLiteral("good.conf"), QStringLiteral("[ClassServer]\nHost = school.example\n"
                                                    "Port=6543\nDatabase=zizodaved\nClass=4b, "
                                                    "blue\nRole=class_4b\nPasswordFile=%1\n")
                                         .arg(m_passwordFile)
                                         .toUtf8()));
    QVERIFY2(config.usable(), qPrintable(config.problem()));
    QCOMPARE(config.host(), QStringLiteral("school.example"));
    QCOMPARE(config.port(), 6543);
    QCOMPARE(config.database(), QStringLiteral("zizodaved"));
    // A comma is part of the name, not a list.
    QCOMPARE(config.className(), QStringLiteral("4b, blue"));
    QCOMPARE(config.role(), QStringLiteral("class_4b"));
    // Without a name of its own the machine goes by its host name.
    QCOMPARE(config.machine(), QSysInfo::machineHostName());
    // The reason goes unused here because a password is expected.
    QString reason;
    // The returned value is the password file's first line with its CRLF removed.
    QCOMPARE(config.readPassword(&reason), std::optional<QString>(QString::fromLatin1(password)));
}

void TestClassServerConfig::problems_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem");

    // Holds every required key except PasswordFile, so each row adds the shared passwordLine or a
    // PasswordFile line of its own.
    const QByteArray complete = "[ClassServer]\nHost=h\nDatabase=d\nClass=c\nRole=r\n";
    const QByteArray passwordLine = "PasswordFile=" + m_passwordFile.toUtf8() + "\n";
    // Missing keys are listed in a fixed order; an empty file lacks all five.
    QTest::newRow("empty file") << QByteArray()
                                << "lacks Host, Database, Class, Role, PasswordFile";
    // Keys outside the ClassServer section are not counted, so this file lacks the same five keys
    // as an empty one, though it still counts as configured.
    QTest::newRow("another section")
        << "[Other]\nHost=h\n" + passwordLine << "lacks Host, Database, Class, Role, PasswordFile";
    QTest::newRow("no role") << QByteArray("[ClassServer]\nHost=h\nDatabase=d\nClass=c\n") +
                                    passwordLine
                             << "lacks Role";
    QTest::newRow("port not a number") << complete + passwordLine + "Port=fifty\n"
                                       << "the port fifty is not a port number";
    // 70000 lies above 65535, the largest TCP port, so a value that parses as a number is still
    // refused.
    QTest::newRow("port out of range") << complete + passwordLine + "Port=70000\n"
                                       << "the port 70000 is not a port number";
    // The file named here is never created, so reading it fails.
    QTest::newRow("password file missing")
        << complete + "PasswordFile=" + m_folder.filePath("none").toUtf8() + "\n"
        << "the password file " + m_folder.filePath("none") + " cannot be read";
    // A file holding only a line end gives an empty password after trimming.
    QTest::newRow("password file empty")
        << complete + "PasswordFile=" + write("empty.password", "\n").toUtf8() + "\n"
        << "holds no password";
    QTest::newRow("authority missing")
        << complete + passwordLine +
               "CertificateAuthority=" + m_folder.filePath("none.crt").toUtf8() + "\n"
        << "the certificate authority " + m_folder.filePath("none.crt") + " cannot be read";
    // The connect options are joined with semicolons, so a path holding one would split the option
    // string; the quotes keep the semicolon inside the INI value.
    QTest::newRow("authority path with a semicolon")
        << complete + passwordLine + "CertificateAuthority=\"/etc/a;b.crt\"\n"
        << "semicolon";
}

void TestClassServerConfig::problems()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    // A file of each row's own: QSettings keeps what it read of a path for the process.
    const QString path =
        write(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + ".conf", text);
    const ClassServerConfig config = ClassServerConfig::read(path);
    // Even a flawed file counts as configured, as opposed to an absent one.
    QVERIFY(config.configured());
    QVERIFY(!config.usable());
    QVERIFY2(config.problem().contains(problem), qPrintable(config.problem()));
    // The path is checked separately, so a problem sentence that leaves out the file's name fails
    // even when the wording matches.
    QVERIFY2(config.problem().contains(path), qPrintable(config.problem()));
    QVERIFY(!config.problem().contains(QLatin1String(password)));
}

void TestClassServerConfig::connectOptions_data()
{
    QTest::addColumn<QString>("authority");
    QTest::addColumn<QString>("options");

    // A network gone silent mid-query counts as lost within seconds, not the kernel's minutes.
    const QString keepalives =
        QStringLiteral("keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;"
                       "tcp_user_timeout=10000");

    // With no authority the options end after the keepalive settings, and no sslmode is added.
    QTest::newRow("no authority: the server's choice")
        << QString() << "connect_timeout=10;application_name='ZizodAved';" + keepalives;
    // The apostrophe in the name makes connectOptions quote the path and escape it, as the
    // verify-full row expects: it's ca.crt becomes 'folder/it\'s ca.crt'.
    const QString quotedPath = write(QStringLiteral("it's ca.crt"), "a certificate");
    QTest::newRow("authority named: certificate and host name checked")
        << quotedPath
        << "connect_timeout=10;application_name='ZizodAved';" + keepalives +
               ";sslmode=verify-full;sslrootcert='" + m_folder.path() + "/it\\'s ca.crt'";
}

void TestClassServerConfig::connectOptions()
{
    QFETCH(QString, authority);
    QFETCH(QString, options);
    QByteArray text = "[ClassServer]\nHost=h\nDatabase=d\nClass=c\nRole=r\nPasswordFile=" +
                      m_passwordFile.toUtf8() + "\n";
    // CertificateAuthority is written only when the row names one, which is what separates the two
    // expected option strings.
    if (!authority.isEmpty())
        text += "CertificateAuthority=" + authority.toUtf8() + "\n";
    const ClassServerConfig config = ClassServerConfig::read(
        write(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + ".conf", text));
    QVERIFY2(config.usable(), qPrintable(config.problem()));
    QCOMPARE(config.connectOptions(), options);
}

void TestClassServerConfig::deliveryWithSettingsThatCannotBeUsed_data()
{
    QTest::addColumn<QByteArray>("text"); // empty: no settings file
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("waiting");

    // No settings file: nothing is told and nothing is queued in the outbox.
    QTest::newRow("no class server") << QByteArray() << 0 << 0;
    // A file with only Host is unusable: one message at start, and the test's start, its one
    // answer and its end make three waiting outbox rows.
    QTest::newRow("settings that cannot be used")
        << QByteArray("[ClassServer]\nHost=h\n") << 1 << 3;
}

void TestClassServerConfig::deliveryWithSettingsThatCannotBeUsed()
{
    QFETCH(QByteArray, text);
    QFETCH(int, messages);
    QFETCH(int, waiting);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    // The path is built even when no file is written, so the no-server row points the delivery at
    // a missing file.
    const QString configPath = m_folder.filePath(name + QStringLiteral(".conf"));
    if (!text.isEmpty())
        write(name + QStringLiteral(".conf"), text);
    const QString historyPath = m_folder.filePath(name + QStringLiteral(".sqlite"));
    AnswerHistory history(historyPath);
    QStringList told;
    ClassDelivery delivery(history, configPath,
                           [&told](const QString &message) { told.append(message); });
    // No courier exists for settings that are absent or cannot be used.
    QVERIFY(!delivery.courier());
    // start reports the problem through the callback before any record is written.
    delivery.start();
    // Told when the program starts, once, and not again at each record.
    QCOMPARE(told.size(), messages);
    if (messages > 0)
        QVERIFY2(told.first().contains(configPath), qPrintable(told.first()));
    // The history is opened only after the delivery has started, so records made afterwards find
    // the delivery already wired to it.
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    // A fixed instant with a one-hour UTC offset keeps the records independent of the clock and
    // zone of the machine running the test.
    const QDateTime now(QDate(2026, 12, 12), QTime(9, 0), QTimeZone(3600));
    const std::optional<qint64> test =
        history.startTest({QStringLiteral("Ann"), QStringLiteral("Addition"), now, 1});
    QVERIFY(test);
    QVERIFY(history.recordAnswer(*test, {1, "1", "+", "1", "2", 2.0, true, now, now, 100}));
    QVERIFY(history.finishTest(*test, {now, 1, 1, 0, 100.0, QStringLiteral("0"), 0.0}));
    QCOMPARE(told.size(), messages);
    // What was recorded waits for settings that work, when a class server was asked for.
    int count = -1;
    {
        // A separate named connection reads the outbox table directly; the enclosing block
        // destroys db and query before removeDatabase, which Qt requires to drop the connection
        // without a warning.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(historyPath);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM outbox")) && query.next());
        count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    // Zero rows for the no-server row and three for unusable settings.
    QCOMPARE(count, waiting);
}

QTEST_GUILESS_MAIN(TestClassServerConfig)
#include "tst_classserverconfig.moc"
