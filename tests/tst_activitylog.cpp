/*
 * Exercises the activity log writer in a new temporary folder for each test, reading the file back
 * as raw bytes after each step. It covers opening in append or emptying mode, the CRLF each write
 * adds, non-ASCII text in the system encoding, writes made while closed, a folder blocking the log
 * path, syncing, and clearing. Two tests start this same binary again as a child process, steered
 * by an environment variable. The child can then die by SIGKILL or hit a file-size limit while the
 * parent checks what reached the disk.
 */
#include "log/ActivityLog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// The activity log file: open modes, the line form, creation, and a log that cannot be written.
class tst_ActivityLog : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so each test gets an empty folder and a log path that does
    // not exist yet; replacing the pointer deletes the previous QTemporaryDir and its contents.
    void init();
    void pathIsInProgramFolder();
    void appendCreatesAndKeeps();
    void emptyingCutsToZero();
    void recordsWithLeadingAndTrailingBreaks();
    void nonAsciiIsWrittenInSystemEncoding();
    void nothingIsWrittenWhileClosed();
    void folderInTheWayCostsOnlyRecords();
    void syncNeedsAnOpenLog();
    void recordSurvivesKill();
    void shortWriteIsTakenBack();
    void clearingEmptiesAndReopens();

private:
    // Reads the whole file as raw bytes, so line endings and encoding compare exactly; a file that
    // cannot be opened reads as a marker text that no expected value equals.
    QByteArray bytes() const;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_ActivityLog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = ActivityLog::pathIn(m_dir->path());
}

QByteArray tst_ActivityLog::bytes() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void tst_ActivityLog::pathIsInProgramFolder()
{
    QCOMPARE(ActivityLog::pathIn("/opt/math"), QStringLiteral("/opt/math/zizodaved.log"));
}

void tst_ActivityLog::appendCreatesAndKeeps()
{
    ActivityLog log;
    QVERIFY(!QFile::exists(m_path));
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Append));
    QVERIFY(QFile::exists(m_path));
    log.write("first");
    log.close();
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Append));
    log.write("second");
    // Each write adds CRLF after its text, and reopening in append mode keeps what is there, so
    // the two records follow each other: "first\r\nsecond\r\n".
    QCOMPARE(bytes(), QByteArray("first\r\nsecond\r\n"));
}

void tst_ActivityLog::emptyingCutsToZero()
{
    ActivityLog log;
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Append));
    log.write("old record");
    log.close();
    // Emptying mode truncates at open, before any write, so the file is already zero bytes here.
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Empty));
    QCOMPARE(bytes(), QByteArray());
    log.write("cleared\r\n");
    log.close();
    // Text that already ends in CRLF still gets one more, so the expected bytes end in two line
    // breaks.
    QCOMPARE(bytes(), QByteArray("cleared\r\n\r\n"));
}

void tst_ActivityLog::recordsWithLeadingAndTrailingBreaks()
{
    ActivityLog log;
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Append));
    log.write("\r\nTest Started");
    log.write(" Changed The Mode To Division");
    // An empty record still writes a bare CRLF, the last two bytes expected here.
    log.write("");
    QCOMPARE(bytes(), QByteArray("\r\nTest Started\r\n Changed The Mode To Division\r\n\r\n"));
}

void tst_ActivityLog::nonAsciiIsWrittenInSystemEncoding()
{
    ActivityLog log;
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Append));
    const QString name = QString::fromUtf8("Zoë");
    log.write(name);
    // Compared with the system codec's own encoding of the same text rather than fixed bytes, so
    // the test holds whatever the machine's system encoding is.
    QCOMPARE(bytes(), QStringEncoder(QStringConverter::System).encode(name) + "\r\n");
}

void tst_ActivityLog::nothingIsWrittenWhileClosed()
{
    ActivityLog log;
    log.write("before open");
    QVERIFY(!QFile::exists(m_path));
    bool reported = false;
    log.setLostRecordHandler([&reported](const QString &) { reported = true; });
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Append));
    log.write("kept");
    log.close();
    QVERIFY(!log.isOpen());
    log.write("after close");
    QCOMPARE(bytes(), QByteArray("kept\r\n"));
    // A log closed on purpose loses nothing that needs reporting.
    QVERIFY(!reported);
}

void tst_ActivityLog::folderInTheWayCostsOnlyRecords()
{
    // mkpath turns the log path itself into a folder, so opening it as a file fails in both modes
    // and the folder must still be there at the end.
    QVERIFY(QDir().mkpath(m_path));
    ActivityLog log;
    QStringList reported;
    log.setLostRecordHandler([&reported](const QString &path) { reported.append(path); });
    QVERIFY(!log.open(m_path, ActivityLog::OpenMode::Append));
    QVERIFY(!log.isOpen());
    log.write("lost");
    log.write("lost too");
    // The first lost record is reported, once.
    QCOMPARE(reported, QStringList{m_path});
    QVERIFY(!log.open(m_path, ActivityLog::OpenMode::Empty));
    log.close();
    QVERIFY(QFileInfo(m_path).isDir());
}

void tst_ActivityLog::syncNeedsAnOpenLog()
{
    ActivityLog log;
    // A log that was never opened has nothing to sync and reports false.
    QVERIFY(!log.syncToDevice());
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Append));
    log.write("kept");
    QVERIFY(log.syncToDevice());
    QCOMPARE(bytes(), QByteArray("kept\r\n"));
    log.close();
    QVERIFY(!log.syncToDevice());
}

void tst_ActivityLog::recordSurvivesKill()
{
    if (qEnvironmentVariableIsSet("ZIZOD_LOG_CHILD")) {
        ActivityLog log;
        // In the child the write is followed at once by SIGKILL, which cannot be caught, so no
        // destructor or close runs and the parent only finds the line if write had already passed
        // it to the system.
        log.open(qEnvironmentVariable("ZIZOD_LOG_CHILD"), ActivityLog::OpenMode::Append);
        log.write("written just before the end");
        ::raise(SIGKILL);
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZIZOD_LOG_CHILD", m_path);
    child.setProcessEnvironment(env);
    // Passing this test function's name as the only argument makes the child run just this
    // function, and the environment variable sends it into the child branch.
    child.start(QCoreApplication::applicationFilePath(), {"recordSurvivesKill"});
    QVERIFY(child.waitForFinished(30000));
    // CrashExit shows the child ended by the signal, not by returning from the child branch.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(bytes(), QByteArray("written just before the end\r\n"));
}

void tst_ActivityLog::shortWriteIsTakenBack()
{
    // A child process whose files may not grow past 24 bytes stands in for a full disk: the
    // second record only half fits.
    if (qEnvironmentVariableIsSet("ZIZOD_LOG_SHORT")) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With a 24-byte limit, "first record\r\n" takes 14 bytes and "this one does not fit\r\n"
        // needs 23 more, so only 10 land; "short\r\n" needs 7, and 14 + 7 = 21 fits once the
        // partial bytes are gone.
        const rlimit limit{24, 24};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ActivityLog log;
        log.open(qEnvironmentVariable("ZIZOD_LOG_SHORT"), ActivityLog::OpenMode::Append);
        log.write("first record");
        log.write("this one does not fit");
        log.write("short");
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZIZOD_LOG_SHORT", m_path);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"shortWriteIsTakenBack"});
    QVERIFY(child.waitForFinished(30000));
    // Ignoring SIGXFSZ makes an oversized write fail with an error instead of killing the child,
    // so a normal exit is expected.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The half-written record is gone, and the next one that fits follows the last whole line.
    QCOMPARE(bytes(), QByteArray("first record\r\nshort\r\n"));
}

void tst_ActivityLog::clearingEmptiesAndReopens()
{
    ActivityLog log;
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Append));
    log.write("old record");
    QVERIFY(log.clear("first record\r\n"));
    QVERIFY(log.isOpen());
    log.write("next record");
    // clear writes its text as the first record and adds CRLF, giving the doubled break, and
    // leaves the log open for the next write.
    QCOMPARE(bytes(), QByteArray("first record\r\n\r\nnext record\r\n"));

    // A log that cannot be emptied says so and is not left open on anything else.
    log.close();
    QVERIFY(QFile::remove(m_path));
    QVERIFY(QDir().mkpath(m_path));
    // The path is now a folder, so opening fails and the later clear has no file to empty.
    QVERIFY(log.open(m_path, ActivityLog::OpenMode::Append) == false);
    QVERIFY(!log.clear("first record"));
    QVERIFY(!log.isOpen());
    QVERIFY(QFileInfo(m_path).isDir());
}

QTEST_GUILESS_MAIN(tst_ActivityLog)
#include "tst_activitylog.moc"
