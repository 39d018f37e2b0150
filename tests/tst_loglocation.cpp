/*
 * Tests LogLocation::choose, which picks where the activity log goes, on a fresh temporary folder
 * tree built for each test. Each row of choice first prepares the program folder in one of the
 * Program states and passes a state home that is set, empty or relative. It then checks the path
 * returned and whether the fallback folder was created with owner-only permissions. Last, it
 * checks that ActivityLog can append a record at that path. The last test puts a plain file where
 * the state home should be and expects choose to return a path under it even though the path
 * cannot be opened.
 */
#include "log/ActivityLog.h"
#include "log/LogLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Where the log goes: beside the program when it can be written there, else in the user's state
// folder, which is made when missing.
class tst_LogLocation : public QObject
{
    Q_OBJECT
public:
    // How a row prepares the program folder: empty and writable, holding an earlier log, with a
    // folder at the log's path, read-only, holding a read-only log, or not created at all.
    enum class Program { Writable, WithLog, LogIsFolder, ReadOnly, ReadOnlyLog, Missing };
    // What is passed as the state home: the temporary state path, an empty string, or the relative
    // text "state". The rows expect the last two to fall back to .local/state under the home
    // folder.
    enum class StateHome { Set, Unset, Relative };
    enum class Expect { BesideProgram, InStateHome, InHome };
    // Q_ENUM registers the enums with the meta-object system, which QTest::addColumn and QFETCH
    // need in order to carry them as row data.
    Q_ENUM(Program)
    Q_ENUM(StateHome)
    Q_ENUM(Expect)

private slots:
    void init();
    void choice_data();
    void choice();
    void stateFolderThatCannotBeMadeIsStillNamed();

private:
    // Held by pointer so that each init replaces the previous temporary folder, which removes it
    // and everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_stateHome;
    QString m_home;
};

void tst_LogLocation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // These paths are only named here, so each row decides whether the program folder and state
    // home exist. Only home is created for every test.
    m_program = m_dir->filePath("opt/math");
    m_stateHome = m_dir->filePath("state");
    m_home = m_dir->filePath("home");
    QVERIFY(QDir().mkpath(m_home));
}

void tst_LogLocation::choice_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<StateHome>("stateHome");
    QTest::addColumn<bool>("stateFolderExists");
    QTest::addColumn<Expect>("expect");

    QTest::newRow("writable folder")
        << Program::Writable << StateHome::Set << false << Expect::BesideProgram;
    QTest::newRow("writable log") << Program::WithLog << StateHome::Set << false
                                  << Expect::BesideProgram;
    QTest::newRow("folder in the log's way")
        << Program::LogIsFolder << StateHome::Set << false << Expect::InStateHome;
    QTest::newRow("read-only folder")
        << Program::ReadOnly << StateHome::Set << false << Expect::InStateHome;
    QTest::newRow("folder in the way, state folder there")
        << Program::LogIsFolder << StateHome::Set << true << Expect::InStateHome;
    QTest::newRow("read-only log")
        << Program::ReadOnlyLog << StateHome::Set << false << Expect::InStateHome;
    QTest::newRow("no such folder")
        << Program::Missing << StateHome::Set << false << Expect::InStateHome;
    QTest::newRow("state home unset")
        << Program::LogIsFolder << StateHome::Unset << false << Expect::InHome;
    QTest::newRow("state home relative")
        << Program::LogIsFolder << StateHome::Relative << false << Expect::InHome;
}

void tst_LogLocation::choice()
{
    QFETCH(Program, program);
    QFETCH(StateHome, stateHome);
    QFETCH(bool, stateFolderExists);
    QFETCH(Expect, expect);

    // Permission bits do not stop root, so as root choose could still write beside the program and
    // these rows would fail for the wrong reason.
    const bool readOnly = program == Program::ReadOnly || program == Program::ReadOnlyLog;
    if (readOnly && geteuid() == 0)
        QSKIP("root may write into a read-only folder or file");

    const QString besideProgram = m_program + "/zizodaved.log";
    if (program != Program::Missing)
        QVERIFY(QDir().mkpath(m_program));
    // The earlier content lets the ReadOnlyLog row check at the end that the old log was left
    // untouched.
    if (program == Program::WithLog || program == Program::ReadOnlyLog) {
        QFile log(besideProgram);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("earlier\r\n");
    }
    if (program == Program::LogIsFolder)
        QVERIFY(QDir().mkpath(besideProgram));
    if (program == Program::ReadOnlyLog)
        QVERIFY(QFile::setPermissions(besideProgram, QFile::ReadOwner));
    // Owner read and execute without write: the folder can be listed but no log can be created in
    // it.
    if (program == Program::ReadOnly)
        QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::ExeOwner));

    const QString inStateHome = m_stateHome + "/ZizodAved";
    const QString inHome = m_home + "/.local/state/ZizodAved";
    // Only the InHome rows expect the home fallback; every other non-beside row expects the named
    // state home.
    const QString wantedFolder = expect == Expect::InHome ? inHome : inStateHome;
    // With the folder made in advance, the permission check below is skipped, because choose is
    // not expected to change a folder that already exists.
    if (stateFolderExists)
        QVERIFY(QDir().mkpath(wantedFolder));

    // Set passes the temporary state path, Relative passes "state", and Unset passes an empty
    // QString.
    const QString given = stateHome == StateHome::Set        ? m_stateHome
                          : stateHome == StateHome::Relative ? QStringLiteral("state")
                                                             : QString();
    const QString chosen = LogLocation::choose(m_program, given, m_home);

    // Write permission is restored before any check, because a failing QCOMPARE returns from the
    // function and QTemporaryDir could then not remove the tree.
    if (program == Program::ReadOnly)
        QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    if (expect == Expect::BesideProgram) {
        QCOMPARE(chosen, besideProgram);
        // When the log can go beside the program, choose must not create either fallback folder as
        // a side effect.
        QVERIFY(!QFileInfo::exists(inStateHome));
        QVERIFY(!QFileInfo::exists(inHome));
        return;
    }
    QCOMPARE(chosen, wantedFolder + "/zizodaved.log");
    QVERIFY(QFileInfo(wantedFolder).isDir());
    if (!stateFolderExists) {
        // Made for the user alone, as the XDG rules ask of a state folder.
        constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther;
        // Masks out every group and other bit; an empty result means only the owner may use the
        // folder.
        QCOMPARE(QFile::permissions(wantedFolder) & others, QFile::Permissions());
    }
    ActivityLog log;
    // Opening and writing proves the chosen path is usable. The expected bytes show that
    // ActivityLog ends each record with CR LF.
    QVERIFY(log.open(chosen, ActivityLog::OpenMode::Append));
    log.write("recorded");
    log.close();
    QFile written(chosen);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("recorded\r\n"));
    // What was beside the program stays as it was.
    if (program == Program::ReadOnlyLog) {
        QFile earlier(besideProgram);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier\r\n"));
    }
}

void tst_LogLocation::stateFolderThatCannotBeMadeIsStillNamed()
{
    // A file where the state home should be: nothing can be made under it, even by root.
    QFile blocker(m_stateHome);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder at the log's own path rules out the place beside the program, so choose has to fall
    // back to the state home.
    QVERIFY(QDir().mkpath(m_program + "/zizodaved.log"));

    const QString chosen = LogLocation::choose(m_program, m_stateHome, m_home);
    QCOMPARE(chosen, m_stateHome + "/ZizodAved/zizodaved.log");
    QVERIFY(QFileInfo(m_stateHome).isFile());
    ActivityLog log;
    // The path is still returned, but opening fails because no folder can be created under a plain
    // file.
    QVERIFY(!log.open(chosen, ActivityLog::OpenMode::Append));
}

QTEST_GUILESS_MAIN(tst_LogLocation)
#include "tst_loglocation.moc"
