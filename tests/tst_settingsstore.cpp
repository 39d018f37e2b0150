#include "settings/IniText.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The per-user settings store: names without regard to case, exact values, durable saves and
// files that are missing, damaged or unreadable.
class tst_SettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void userFileIsPerUserIni();
    void absentKeyGivesDefault();
    void emptyValueIsNotAbsent();
    void namesIgnoreCase_data();
    void namesIgnoreCase();
    void handEditedFileIsFoundWithoutCase();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void editKeepsHandWrittenLines();
    void windowsLineEndsAreKept();
    void badFilesGiveDefaults_data();
    void badFilesGiveDefaults();
    void saveIntoUnwritablePlaceDoesNotCrash();
    void savedValueSurvivesKill();

private:
    void writeFile(const QByteArray &content);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_SettingsStore::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("ZizodAved/ZizodAved.ini"));
}

void tst_SettingsStore::writeFile(const QByteArray &content)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_SettingsStore::userFileIsPerUserIni()
{
    const QString path = SettingsStore::userFilePath();
    QVERIFY2(path.endsWith(QStringLiteral("/ZizodAved/ZizodAved.ini")), qPrintable(path));
    QVERIFY(
        path.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
}

void tst_SettingsStore::absentKeyGivesDefault()
{
    SettingsStore store(m_path);
    QCOMPARE(store.GetSetting("Setup", "DivisionHigh", "10"), QStringLiteral("10"));
    QCOMPARE(store.GetSetting("Setup", "DivisionHigh"), QString());
    QVERIFY(!QFile::exists(m_path)); // reading creates nothing
}

void tst_SettingsStore::emptyValueIsNotAbsent()
{
    SettingsStore store(m_path);
    store.SaveSetting("setup", "AdditionLow", "");
    QCOMPARE(store.GetSetting("Setup", "AdditionLow", "0"), QString(""));
}

void tst_SettingsStore::namesIgnoreCase_data()
{
    QTest::addColumn<QString>("writeSection");
    QTest::addColumn<QString>("writeKey");
    QTest::addColumn<QString>("readSection");
    QTest::addColumn<QString>("readKey");
    QTest::newRow("lower section, read capitalised") << "setup"
                                                     << "LastOperation"
                                                     << "Setup"
                                                     << "LastOperation";
    QTest::newRow("key in other case") << "Setup"
                                       << "PlaySounds"
                                       << "SETUP"
                                       << "playsounds";
}

void tst_SettingsStore::namesIgnoreCase()
{
    QFETCH(QString, writeSection);
    QFETCH(QString, writeKey);
    QFETCH(QString, readSection);
    QFETCH(QString, readKey);
    {
        SettingsStore store(m_path);
        store.SaveSetting(writeSection, writeKey, "X");
        QCOMPARE(store.GetSetting(readSection, readKey, "+"), QStringLiteral("X"));
        // A second save in another case replaces the value instead of adding a second key.
        store.SaveSetting(readSection, readKey, "/");
    }
    SettingsStore later(m_path);
    QCOMPARE(later.GetSetting(writeSection, writeKey), QStringLiteral("/"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('='), 1);
}

void tst_SettingsStore::handEditedFileIsFoundWithoutCase()
{
    writeFile("; edited by hand\r\n[SETUP]\r\nadditionhigh = 50\r\n");
    SettingsStore store(m_path);
    QCOMPARE(store.GetSetting("Setup", "AdditionHigh", "100"), QStringLiteral("50"));
}

void tst_SettingsStore::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks at both ends") << "  12  ";
    QTest::newRow("comma") << "1,5";
    QTest::newRow("list-like") << "a, b, c";
    QTest::newRow("quotes") << "\"quoted\"";
    QTest::newRow("lone quote") << "\"";
    QTest::newRow("quote at end") << "12\"";
    QTest::newRow("semicolon") << "1;2";
    QTest::newRow("leading semicolon") << ";comment?";
    QTest::newRow("equals") << "a=b";
    QTest::newRow("backslashes") << "C:\\path\\n";
    QTest::newRow("at sign") << "@Variant(1)";
    QTest::newRow("brackets") << "[Setup]";
    QTest::newRow("non-ascii") << QString::fromUtf8("Zoë ß 数学");
    QTest::newRow("line breaks") << "one\r\ntwo\nthree";
    QTest::newRow("hash") << "#1";
}

void tst_SettingsStore::valuesRoundTrip()
{
    QFETCH(QString, value);
    {
        SettingsStore store(m_path);
        store.SaveSetting("setup", "Value", value);
        store.SaveSetting("setup", "Next", "after");
        QCOMPARE(store.GetSetting("Setup", "Value", "absent"), value);
    }
    SettingsStore later(m_path);
    QCOMPARE(later.GetSetting("Setup", "Value", "absent"), value);
    QCOMPARE(later.GetSetting("Setup", "Next"), QStringLiteral("after"));
}

void tst_SettingsStore::editKeepsHandWrittenLines()
{
    writeFile("# my notes\n[Setup]\nAdditionHigh=50\n\n[Other]\nKeep=me\n");
    SettingsStore store(m_path);
    store.SaveSetting("setup", "additionhigh", "60");
    store.SaveSetting("setup", "DivisionHigh", "99");
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(
        file.readAll(),
        QByteArray("# my notes\n[Setup]\nAdditionHigh=60\nDivisionHigh=99\n\n[Other]\nKeep=me\n"));
}

void tst_SettingsStore::windowsLineEndsAreKept()
{
    writeFile("[Setup]\r\nAdditionHigh=50\r\n");
    SettingsStore store(m_path);
    store.SaveSetting("setup", "LastOperation", "-");
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Setup]\r\nAdditionHigh=50\r\nLastOperation=-\r\n"));
}

void tst_SettingsStore::badFilesGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x80\x81", 10);
    QTest::newRow("unclosed section") << QByteArray("[Setup\nAdditionHigh=5\n");
    QTest::newRow("key outside section") << QByteArray("AdditionHigh=5\n");
    QTest::newRow("no equals") << QByteArray("[Setup]\nAdditionHigh 5\n");
    QTest::newRow("empty key") << QByteArray("[Setup]\n=5\n");
}

void tst_SettingsStore::badFilesGiveDefaults()
{
    QFETCH(QByteArray, content);
    writeFile(content);
    SettingsStore store(m_path);
    QCOMPARE(store.GetSetting("Setup", "AdditionHigh", "100"), QStringLiteral("100"));
    // Saving into a damaged file still works and keeps its value.
    store.SaveSetting("setup", "AdditionHigh", "7");
    QCOMPARE(SettingsStore(m_path).GetSetting("Setup", "AdditionHigh", "100"), QStringLiteral("7"));
}

void tst_SettingsStore::saveIntoUnwritablePlaceDoesNotCrash()
{
    // A folder standing where the file should be: nothing can be read or saved there.
    QVERIFY(QDir().mkpath(m_path));
    SettingsStore store(m_path);
    QCOMPARE(store.GetSetting("Setup", "PlaySounds", "1"), QStringLiteral("1"));
    store.SaveSetting("setup", "PlaySounds", "0");
    QCOMPARE(store.GetSetting("Setup", "PlaySounds", "1"), QStringLiteral("1"));
}

void tst_SettingsStore::savedValueSurvivesKill()
{
    // A child process saves and is killed at once; the value must be on disk.
    if (qEnvironmentVariableIsSet("ZIZOD_SETTINGS_CHILD")) {
        SettingsStore store(qEnvironmentVariable("ZIZOD_SETTINGS_CHILD"));
        store.SaveSetting("setup", "LastOperation", "X");
        ::raise(SIGKILL);
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZIZOD_SETTINGS_CHILD", m_path);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"savedValueSurvivesKill"});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(SettingsStore(m_path).GetSetting("Setup", "LastOperation"), QStringLiteral("X"));
    // Replaced whole: no temporary file is left behind beside it.
    QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files),
             QStringList{"ZizodAved.ini"});
}

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"
