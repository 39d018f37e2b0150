#include "settings/IniText.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// The per-user settings store: names without regard to case, exact values, durable saves, files
// that are missing, damaged or unreadable, and the faults of the world around a save: a full
// disk, a read-only file or folder, another copy of the program saving at the same time and a
// program killed in the middle of a save.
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
    void multiKeySaveAddsKeysInOrder();
    void readSeesSameSizeEditInTheSameTick();
    void failedSaveLeavesFileAsItWas_data();
    void failedSaveLeavesFileAsItWas();
    void savedValueSurvivesKill();
    void emptyLockOfKilledCopyIsTakenOver_data();
    void emptyLockOfKilledCopyIsTakenOver();
    void liveTakeoverIsLeftAlone();
    void twoCopiesSavingLoseNothing();
    void killBeforeRenameLeavesTemporaryThatNextSaveRemoves();
    void killedSavesLeaveAllOldOrAllNewValues();

public:
    // The faults a save meets.
    enum class Fault {
        ReadOnlyFile,
        FolderInItsPlace,
        UnwritableFolder,
        FullFileSystem,
        FileSizeLimit,
        LockedByAnotherCopy,
        UnwritableKey,
    };
    Q_ENUM(Fault)

private:
    void writeFile(const QByteArray &content);
    QByteArray fileBytes() const;
    void startChild(QProcess &child, const QString &role, const QString &argument = QString());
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

QByteArray tst_SettingsStore::fileBytes() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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
    QCOMPARE(fileBytes().count('='), 1);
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
    QCOMPARE(
        fileBytes(),
        QByteArray("# my notes\n[Setup]\nAdditionHigh=60\nDivisionHigh=99\n\n[Other]\nKeep=me\n"));
}

void tst_SettingsStore::windowsLineEndsAreKept()
{
    writeFile("[Setup]\r\nAdditionHigh=50\r\n");
    SettingsStore store(m_path);
    store.SaveSetting("setup", "LastOperation", "-");
    QCOMPARE(fileBytes(), QByteArray("[Setup]\r\nAdditionHigh=50\r\nLastOperation=-\r\n"));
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

namespace {

// The seven keys the settings window saves together.
const QStringList windowKeys = {
    QStringLiteral("AdditionHigh"),    QStringLiteral("AdditionLow"),
    QStringLiteral("SubtractionHigh"), QStringLiteral("MultiplicationLevel"),
    QStringLiteral("DivisionHigh"),    QStringLiteral("NumberOfProblems"),
    QStringLiteral("PlaySounds"),
};

SettingsStore::Values windowValues(const QString &value)
{
    SettingsStore::Values values;
    for (const QString &key : windowKeys)
        values.append({key, value});
    return values;
}

// A value larger than any of the small file systems and file size limits below can take.
const QString hugeValue(64 * 1024, u'9');

// Whether a temporary file's suffix has a shape a person gives a backup's name (all lower case,
// capitals, capitalised), which the store leaves alone.
bool looksLikeBackup(QStringView suffix)
{
    const QStringView rest = suffix.sliced(1);
    return rest == rest.toString().toLower() || suffix == suffix.toString().toUpper();
}

bool killAtRename = false;

// The children the tests start: this program again, playing one part on the settings file
// whose path is in the environment. Returns the child's exit code.
int childMain(const QString &role, const QString &path, const QString &argument)
{
    SettingsStore store(path);
    if (role == u"saveAndDie") {
        store.SaveSetting("setup", "LastOperation", "X");
        ::raise(SIGKILL);
    } else if (role == u"saveMany") {
        for (int i = 1; i <= 200; ++i) {
            const QString number = QString::number(i);
            if (!store.save("setup", {{argument + QStringLiteral("Last"), number},
                                      {argument + number, number}})) {
                std::printf("%s\n", qPrintable(store.errorString()));
                return 1;
            }
        }
        return 0;
    } else if (role == u"saveForever") {
        for (int round = 1;; ++round) {
            if (!store.save("setup", windowValues(QString::number(round)))) {
                std::printf("%s\n", qPrintable(store.errorString()));
                return 1;
            }
            if (round == 1) {
                std::printf("saving\n");
                std::fflush(stdout);
            }
        }
    } else if (role == u"killAtRename") {
        killAtRename = true;
        store.SaveSetting("setup", "LastOperation", "X");
    } else if (role == u"fileSizeLimit") {
        // Writing past the limit fails with EFBIG, as a full disk fails with ENOSPC, instead of
        // ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16 * 1024;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        const bool saved =
            store.save("setup", {{"AdditionHigh", hugeValue}, {"AdditionLow", "20"}});
        std::printf("%s\n", qPrintable(store.errorString()));
        return saved ? 0 : 3;
    }
    return 4; // a part that should have ended the process did not
}

// A small file system of its own on a folder, for faults that only a real file system shows: a
// full disk, a folder nobody can write to, root included. Only root can mount one.
class Tmpfs
{
public:
    explicit Tmpfs(const QString &folder) : m_folder(QFile::encodeName(folder)) {}
    ~Tmpfs()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mount(const char *options)
    {
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options) == 0;
        return m_mounted;
    }
    bool remountReadOnly()
    {
        return ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// Fills the file system of folder until only about room bytes are left.
void fillUp(const QString &folder, qint64 room)
{
    QFile spare(folder + QStringLiteral("/spare"));
    QVERIFY(spare.open(QIODevice::WriteOnly));
    QCOMPARE(spare.write(QByteArray(room, 's')), room);
    spare.close();
    QFile filler(folder + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    QVERIFY(spare.remove());
}

} // namespace

// This program's own rename(), which QSaveFile calls to put a new file in place of the old one:
// the killAtRename child dies there, after the new file was written and before it replaced the
// old one.
extern "C" int rename(const char *from, const char *to) noexcept
{
    if (killAtRename)
        ::raise(SIGKILL);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

void tst_SettingsStore::startChild(QProcess &child, const QString &role, const QString &argument)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZIZOD_STORE_CHILD", role);
    env.insert("ZIZOD_STORE_PATH", m_path);
    env.insert("ZIZOD_STORE_ARGUMENT", argument);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath());
    QVERIFY(child.waitForStarted(30000));
}

void tst_SettingsStore::multiKeySaveAddsKeysInOrder()
{
    SettingsStore store(m_path);
    QVERIFY(!store.SaveSetting("setup", "", "1"));
    QVERIFY(!store.errorString().isEmpty());
    QVERIFY(store.save("setup", {{"AdditionHigh", "100"},
                                 {"AdditionLow", "0"},
                                 {"SubtractionHigh", "100"},
                                 {"MultiplicationLevel", "12"},
                                 {"DivisionHigh", "100"},
                                 {"NumberOfProblems", "20"},
                                 {"PlaySounds", "1"}}));
    QCOMPARE(store.errorString(), QString());
    QCOMPARE(fileBytes(),
             QByteArray("[setup]\nAdditionHigh=100\nAdditionLow=0\nSubtractionHigh=100\n"
                        "MultiplicationLevel=12\nDivisionHigh=100\n"
                        "NumberOfProblems=20\nPlaySounds=1\n"));
}

void tst_SettingsStore::readSeesSameSizeEditInTheSameTick()
{
    // One modification time for both versions of the file, as two writes within one tick of
    // the file system's clock have.
    const QDateTime modified(QDate(2026, 1, 1), QTime(10, 0));
    const auto write = [&](const QByteArray &content) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(content), content.size());
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    write("[Setup]\nLastOperation=+\n");
    SettingsStore store(m_path);
    QCOMPARE(store.GetSetting("Setup", "LastOperation"), QStringLiteral("+"));
    // Another program rewrites the file in place, to the same size.
    write("[Setup]\nLastOperation=-\n");
    QCOMPARE(store.GetSetting("Setup", "LastOperation"), QStringLiteral("-"));
}

void tst_SettingsStore::failedSaveLeavesFileAsItWas_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << Fault::ReadOnlyFile << "the file is read-only";
    QTest::newRow("folder in its place")
        << Fault::FolderInItsPlace << "a folder stands in its place";
    QTest::newRow("unwritable folder")
        << Fault::UnwritableFolder << "its folder cannot be written to";
    QTest::newRow("full file system") << Fault::FullFileSystem << "No space left on device";
    QTest::newRow("file size limit") << Fault::FileSizeLimit << "File too large";
    QTest::newRow("locked by a copy that hangs")
        << Fault::LockedByAnotherCopy << "another copy of the program kept it locked";
    QTest::newRow("one key of several unwritable")
        << Fault::UnwritableKey << "cannot be written as a setting";
}

void tst_SettingsStore::failedSaveLeavesFileAsItWas()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    const QByteArray old("[Setup]\nAdditionHigh=50\nAdditionLow=10\n");
    const QString folder = QFileInfo(m_path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    Tmpfs fileSystem(folder);
    QLockFile otherCopy(m_path + QStringLiteral(".lock"));
    SettingsStore::Values values{{"AdditionHigh", hugeValue}, {"AdditionLow", "20"}};
    const bool root = ::geteuid() == 0;
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    });

    switch (fault) {
    case Fault::ReadOnlyFile:
        writeFile(old);
        QVERIFY(
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case Fault::FolderInItsPlace:
        QVERIFY(QDir().mkpath(m_path));
        break;
    case Fault::UnwritableFolder:
        if (fileSystem.mount("size=64k")) {
            writeFile(old);
            QVERIFY(fileSystem.remountReadOnly());
        } else if (root) {
            QSKIP("Root writes into any folder, and no read-only file system could be mounted");
        } else {
            writeFile(old);
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        break;
    case Fault::FullFileSystem:
        if (!fileSystem.mount("size=256k"))
            QSKIP("Only root can mount a small file system; the file size limit fills the disk");
        writeFile(old);
        fillUp(folder, 8192);
        break;
    case Fault::FileSizeLimit:
        writeFile(old);
        break;
    case Fault::LockedByAnotherCopy:
        writeFile(old);
        QVERIFY(otherCopy.tryLock(0));
        values = {{"AdditionHigh", "60"}};
        break;
    case Fault::UnwritableKey:
        writeFile(old);
        values = {{"AdditionLow", "20"}, {"", "1"}};
        break;
    }
    const QByteArray before = fileBytes();

    QString error;
    if (fault == Fault::FileSizeLimit) {
        QProcess child;
        startChild(child, QStringLiteral("fileSizeLimit"));
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 3);
        error = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    } else {
        SettingsStore store(m_path);
        QVERIFY(!store.save("setup", values));
        error = store.errorString();
        // The running program goes on with what the file holds, as the next start will.
        const QString expected = fault == Fault::FolderInItsPlace ? "100" : "50";
        QCOMPARE(store.GetSetting("Setup", "AdditionHigh", "100"), expected);
    }
    QVERIFY2(error.contains(QDir::toNativeSeparators(m_path)), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(fileBytes(), before);
    QCOMPARE(QFileInfo(m_path).isDir(), fault == Fault::FolderInItsPlace);
    const QStringList left =
        QDir(folder).entryList({QStringLiteral("ZizodAved.ini.*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(left, fault == Fault::LockedByAnotherCopy ? QStringList{"ZizodAved.ini.lock"}
                                                       : QStringList());
}

void tst_SettingsStore::savedValueSurvivesKill()
{
    // A child process saves and is killed at once; the value must be on disk.
    QProcess child;
    startChild(child, QStringLiteral("saveAndDie"));
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(SettingsStore(m_path).GetSetting("Setup", "LastOperation"), QStringLiteral("X"));
    // Replaced whole: no temporary file and no lock is left behind beside it.
    QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files),
             QStringList{"ZizodAved.ini"});
}

void tst_SettingsStore::emptyLockOfKilledCopyIsTakenOver_data()
{
    QTest::addColumn<QStringList>("suffixes");
    // A copy killed between making its lock file and writing its process number into it leaves
    // an empty lock that names no process to check; one killed while it took over a stale lock
    // leaves the takeover's own lock file (QLockFile's ".rmlock"), perhaps one of those too.
    QTest::newRow("lock") << QStringList{QStringLiteral(".lock")};
    QTest::newRow("takeover") << QStringList{QStringLiteral(".lock.rmlock")};
    QTest::newRow("takeover of a takeover")
        << QStringList{QStringLiteral(".lock.rmlock"), QStringLiteral(".lock.rmlock.rmlock")};
    QTest::newRow("lock and takeover")
        << QStringList{QStringLiteral(".lock"), QStringLiteral(".lock.rmlock")};
}

void tst_SettingsStore::emptyLockOfKilledCopyIsTakenOver()
{
    QFETCH(QStringList, suffixes);
    writeFile("[Setup]\nLastOperation=+\n");
    for (const QString &suffix : suffixes) {
        QFile lock(m_path + suffix);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3),
                                 QFileDevice::FileModificationTime));
    }
    SettingsStore store(m_path);
    QVERIFY2(store.SaveSetting("setup", "LastOperation", "-"), qPrintable(store.errorString()));
    QCOMPARE(store.GetSetting("Setup", "LastOperation"), QStringLiteral("-"));
    const QStringList left = QFileInfo(m_path).absoluteDir().entryList(
        {QStringLiteral("ZizodAved.ini.*")}, QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
}

void tst_SettingsStore::liveTakeoverIsLeftAlone()
{
    // A takeover that a live copy holds is that copy's business.
    writeFile("[Setup]\nLastOperation=+\n");
    QLockFile takeover(m_path + QStringLiteral(".lock.rmlock"));
    QVERIFY(takeover.tryLock(0));
    SettingsStore store(m_path);
    QVERIFY2(store.SaveSetting("setup", "LastOperation", "-"), qPrintable(store.errorString()));
    QVERIFY(QFile::exists(m_path + QStringLiteral(".lock.rmlock")));
    takeover.unlock();
}

void tst_SettingsStore::twoCopiesSavingLoseNothing()
{
    // Each copy saves 200 times, each time its latest count and one key of its own, so a save
    // that undid the other copy's would lose a key for good.
    QProcess first;
    QProcess second;
    startChild(first, QStringLiteral("saveMany"), QStringLiteral("First"));
    startChild(second, QStringLiteral("saveMany"), QStringLiteral("Second"));
    for (QProcess *child : {&first, &second}) {
        QVERIFY(child->waitForFinished(120000));
        QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0,
                 child->readAllStandardOutput().constData());
    }
    SettingsStore store(m_path);
    QStringList lost;
    for (const QString &name : {QStringLiteral("First"), QStringLiteral("Second")}) {
        QCOMPARE(store.GetSetting("Setup", name + QStringLiteral("Last")), QStringLiteral("200"));
        for (int i = 1; i <= 200; ++i) {
            const QString key = name + QString::number(i);
            if (store.GetSetting("Setup", key) != QString::number(i))
                lost.append(key);
        }
    }
    QCOMPARE(lost, QStringList());
}

void tst_SettingsStore::killBeforeRenameLeavesTemporaryThatNextSaveRemoves()
{
    const QByteArray old("[Setup]\nLastOperation=+\n");
    writeFile(old);
    const QDir folder = QFileInfo(m_path).absoluteDir();
    // A parent's backups, which a program could take for temporary files.
    const QStringList backups = {"ZizodAved.ini.backup", "ZizodAved.ini.Backup",
                                 "ZizodAved.ini.BACKUP", "ZizodAved.ini.bak"};
    for (const QString &backup : backups)
        QVERIFY(QFile::copy(m_path, folder.filePath(backup)));

    // QSaveFile gives about one temporary in twenty a name shaped like a backup's, which the next
    // save leaves alone: kill until at least one has a name of its own kind.
    QStringList leftovers;
    const auto allLookLikeBackups = [&] {
        return std::all_of(leftovers.begin(), leftovers.end(),
                           [](const QString &name) { return looksLikeBackup(name.right(6)); });
    };
    for (int kill = 1; kill <= 10 && allLookLikeBackups(); ++kill) {
        QProcess child;
        startChild(child, QStringLiteral("killAtRename"));
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(fileBytes(), old);
        leftovers = folder.entryList({QStringLiteral("ZizodAved.ini.??????")}, QDir::Files);
        for (const QString &backup : backups)
            leftovers.removeOne(backup);
        QCOMPARE(leftovers.size(), kill);
    }
    QVERIFY(!allLookLikeBackups());

    // The dead child's lock is stale; the next save takes it over.
    SettingsStore store(m_path);
    QVERIFY2(store.SaveSetting("setup", "LastOperation", "-"), qPrintable(store.errorString()));
    QCOMPARE(store.GetSetting("Setup", "LastOperation"), QStringLiteral("-"));
    for (const QString &leftover : std::as_const(leftovers))
        QCOMPARE(folder.exists(leftover), looksLikeBackup(leftover.right(6)));
    for (const QString &backup : backups)
        QVERIFY(folder.exists(backup));
}

void tst_SettingsStore::killedSavesLeaveAllOldOrAllNewValues()
{
    // A file of a megabyte, so that a save takes long enough to be killed at any stage of it.
    QByteArray padding;
    for (int line = 0; padding.size() < 1024 * 1024; ++line)
        padding += "; line " + QByteArray::number(line) + " of notes kept in the settings file\n";
    writeFile(padding + "[Setup]\n");
    SettingsStore store(m_path);
    QVERIFY(store.save("setup", windowValues(QStringLiteral("0"))));

    QRandomGenerator random(QRandomGenerator::global()->generate());
    for (int kill = 0; kill < 30; ++kill) {
        QProcess child;
        startChild(child, QStringLiteral("saveForever"));
        // Its first save is done once it says so: it has taken over the lock of the child
        // killed before it.
        QVERIFY2(child.waitForReadyRead(30000), child.readAllStandardError().constData());
        QCOMPARE(child.readAllStandardOutput(), QByteArray("saving\n"));
        // Not a wait for anything: the moment of the kill, somewhere in the saves that follow.
        QThread::msleep(random.bounded(40));
        child.kill();
        QVERIFY(child.waitForFinished(30000));

        const QByteArray bytes = fileBytes();
        QVERIFY(bytes.startsWith(padding));
        const IniText text(bytes);
        const QString first = text.value(u"Setup", windowKeys.front()).value_or("<absent>");
        for (const QString &key : windowKeys)
            QCOMPARE(text.value(u"Setup", key).value_or("<absent>"), first);
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("ZIZOD_STORE_CHILD")) {
        return childMain(qEnvironmentVariable("ZIZOD_STORE_CHILD"),
                         qEnvironmentVariable("ZIZOD_STORE_PATH"),
                         qEnvironmentVariable("ZIZOD_STORE_ARGUMENT"));
    }
    tst_SettingsStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsstore.moc"
