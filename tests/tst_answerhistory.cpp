/*
 * Tests the answer history writer on a SQLite file in a new temporary folder for each test,
 * checking each result through a separate read-only connection, the way the progress program
 * reads. Files are built by hand or through HistoryFixture to cover older schema versions, foreign
 * files and unusable places, and the rows AnswerHistory leaves are compared with expected lists of
 * texts. For a full disk, two writers at once and sudden kills, the program starts copies of
 * itself. initTestCase sends such a copy into childMain by way of two environment variables, and
 * the copy prints a line after each commit for the parent to count.
 */
#include "domain/ChildKey.h"
#include "history/AnswerHistory.h"
#include "history/FactMemoryTable.h"
#include "history/HistoryReader.h"
#include "history/HistorySchema.h"
#include "support/HistoryFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUuid>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

// Set in a copy of this test program that the test itself starts, to the job that copy does.
constexpr char childVariable[] = "ZIZOD_HISTORY_CHILD";
// The history file path the child copy is to open, set alongside the job name.
constexpr char childPathVariable[] = "ZIZOD_HISTORY_CHILD_PATH";

// The file read through a connection of its own, the way the progress program reads it. Each row
// comes back as texts, NULL as "NULL", so a row compares as one list and shows whole on failure.
class FileReader
{
public:
    // Each reader takes a connection name of its own from a shared counter, because QSqlDatabase
    // connections are looked up by name; a failed open shows up later as an error row from rows().
    explicit FileReader(const QString &path)
        : m_name(QStringLiteral("reader.%1").arg(++s_count)),
          m_db(HistorySchema::addReadOnlyConnection(path, m_name))
    {
        m_db.open();
    }
    // The handle is closed and dropped before removeDatabase, because Qt warns and keeps a
    // connection that some QSqlDatabase copy still refers to.
    ~FileReader()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QList<QStringList> rows(const QString &statement) const
    {
        QSqlQuery query(m_db);
        // A failed statement comes back as a single row holding "error: " and the driver's
        // message, so a comparison with expected rows fails and prints the reason.
        if (!query.exec(statement))
            return {{QStringLiteral("error: ") + query.lastError().text()}};
        QList<QStringList> rows;
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant value = query.value(i);
                // Writing NULL as the word "NULL" keeps it apart from an empty text, which comes
                // back as "".
                row.append(value.isNull() ? QStringLiteral("NULL") : value.toString());
            }
            rows.append(row);
        }
        return rows;
    }
    QString value(const QString &statement) const
    {
        const QList<QStringList> all = rows(statement);
        // The first column of the first row, or "<no row>" when the statement gives none, as
        // foreign_key_check does when every reference holds.
        return all.isEmpty() ? QStringLiteral("<no row>") : all.first().first();
    }

private:
    // Shared by all readers in the process, so names stay distinct even when two readers are alive
    // at once.
    static inline int s_count = 0;
    QString m_name;
    QSqlDatabase m_db;
};

// Makes a file or folder read-only for the length of a test: by its permissions for an ordinary
// user, and by a read-only bind mount for root, whom permissions do not stop.
class ReadOnlyPlace
{
public:
    // The current permissions are saved first for the destructor to put back. A non-root user gets
    // owner read only, plus owner execute on a folder so its entries can still be reached. Root
    // instead gets the path bind-mounted onto itself and then remounted read-only, and m_ok stays
    // false if either mount call fails.
    explicit ReadOnlyPlace(const QString &path)
        : m_path(path), m_permissions(QFile(path).permissions())
    {
        if (::geteuid() != 0) {
            const QFileDevice::Permissions readOnly =
                QFileInfo(path).isDir() ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                        : QFileDevice::ReadOwner;
            m_ok = QFile::setPermissions(path, readOnly);
            return;
        }
        m_mounted = run({QStringLiteral("--bind"), path, path});
        m_ok = m_mounted && run({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path});
    }
    // Undoes whichever method the constructor used: unmounts when the first mount worked, even if
    // the read-only remount failed, and otherwise restores the saved permissions.
    ~ReadOnlyPlace()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
        else
            QFile::setPermissions(m_path, m_permissions);
    }
    bool ok() const { return m_ok; }

private:
    // Treats only exit code 0 from the mount command as success.
    static bool run(const QStringList &arguments)
    {
        return QProcess::execute(QStringLiteral("mount"), arguments) == 0;
    }
    QString m_path;
    QFileDevice::Permissions m_permissions;
    bool m_mounted = false;
    bool m_ok = false;
};

// Every sample time uses one fixed day and a fixed +01:00 offset, so stored texts and millisecond
// values do not depend on the machine's zone.
QDateTime at(int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 12, 12), QTime(hour, minute, second), QTimeZone(3600));
}

// Planned for 20 problems in Addition mode; the name can be replaced to test how names are stored.
TestStarted sampleStart(const QString &name = QStringLiteral("Bexo"))
{
    return {name, QStringLiteral("Addition"), at(18, 20, 37), 20};
}

// Only the problem number varies; every sample is 47 + 38 typed as 85 and judged right, checked
// two seconds after it was shown, with 1830 ms as its response time.
AnswerJudged sampleAnswer(int problemNumber)
{
    return {problemNumber,
            QStringLiteral("47"),
            QStringLiteral("+"),
            QStringLiteral("38"),
            QStringLiteral("85"),
            85.0,
            true,
            at(18, 20, 40),
            at(18, 20, 42),
            1830};
}

// Same raw read as in the activity log test: "<missing>" for a file that cannot be opened, so a
// comparison before and after also covers a file that never existed.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void report(const char *line, qint64 number)
{
    std::printf("%s %lld\n", line, static_cast<long long>(number));
    // Flushing after every line matters because standard output to a pipe is block-buffered;
    // without it, a child killed after a commit would take reported lines with it.
    std::fflush(stdout);
}

// The jobs of the child copies. Each reports on its standard output, one line AFTER each commit,
// so every number the parent reads is a record the file holds.
int childMain(const QString &job, const QString &path)
{
    // Every job opens the same path through its own AnswerHistory. Exit codes 3 to 9 tell the
    // parent which step failed, and 0 means the job ended as intended.
    AnswerHistory history(path);
    if (!history.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(history.errorString()));
        return 3;
    }
    const std::optional<qint64> test = history.startTest(sampleStart());
    if (!test)
        return 4;
    // The test id is reported before any answer, so the parent can find this child's own test and
    // answers in the shared file.
    report("test", *test);

    if (job == QLatin1String("record")) {
        // Another copy records at the same time: every answer must go in.
        for (int n = 1; n <= 250; ++n) {
            // Any failed answer ends the job with its error on standard error, which the parent
            // prints when the exit code is not 0.
            if (!history.recordAnswer(*test, sampleAnswer(n))) {
                std::fprintf(stderr, "%s\n", qPrintable(history.errorString()));
                return 5;
            }
        }
        // Ends the test with all 250 answered and right, so the parent can count two test_ends
        // rows with problems_answered 250.
        return history.finishTest(*test, {at(18, 30, 0), 250, 250, 0, 100.0, {}, 600.0}) ? 0 : 6;
    }
    if (job == QLatin1String("fill")) {
        // The file may grow a little more, then the disk is full.
        std::signal(SIGXFSZ, SIG_IGN);
        // Measures both the database and its -wal file, because in WAL mode new pages go to the
        // log first; the larger of the two sets the base.
        const qint64 largest = qMax(QFileInfo(path).size(), QFileInfo(path + "-wal").size());
        // The limit allows 48 KiB (49152 bytes) beyond the larger file, so a 32768-byte log may
        // grow to 81920 bytes before writes fail.
        const rlim_t limit = rlim_t(largest + 48 * 1024);
        const rlimit fileSize{limit, limit};
        // Without the limit the loop would run through all 100000 answers, so a refused setrlimit
        // ends the job with its own code.
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            return 7;
        for (int n = 1; n <= 100000; ++n) {
            // The first refused answer is the expected outcome: its error goes to standard error,
            // where the parent checks that it names the file, and the job exits with 0.
            if (!history.recordAnswer(*test, sampleAnswer(n))) {
                std::fprintf(stderr, "%s\n", qPrintable(history.errorString()));
                return 0;
            }
            report("committed", n);
        }
        return 8; // the limit never bit
    }
    // "loop": records until it is killed.
    for (int n = 1;; ++n) {
        // No finishTest follows, so a killed copy leaves its test unfinished, as
        // killLosesNothingCommitted checks.
        if (!history.recordAnswer(*test, sampleAnswer(n)))
            return 9;
        report("committed", n);
    }
}

// No arguments are passed, so the copy reaches initTestCase before any test function and is
// diverted there. It inherits the whole environment plus the job and the path.
std::unique_ptr<QProcess> startChild(const QString &job, const QString &path)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(childVariable, job);
    env.insert(childPathVariable, path);
    child->setProcessEnvironment(env);
    child->start(QCoreApplication::applicationFilePath());
    return child;
}

// The number on the last line of the child's output that starts with word, or 0 for none.
qint64 lastReported(const QByteArray &output, const QByteArray &word)
{
    // Keeps the number from the last matching line, so "test 5\ncommitted 1\ncommitted 2\ncomm"
    // gives 2 for "committed"; the cut-off "comm" lacks the word and its trailing space.
    qint64 last = 0;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(word + ' '))
            last = line.mid(word.size() + 1).toLongLong();
    }
    return last;
}

} // namespace

// The answer history writer: the file's place, every column as given, the schema and its
// migration, files it must leave alone, places it cannot write, locks, a full disk, two copies
// writing at once and a program killed while writing.
class tst_AnswerHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void userFilePath_data();
    void userFilePath();
    void timesAreIsoWithOffset_data();
    void timesAreIsoWithOffset();
    void testRowsHoldWhatWasGiven();
    void answerRowsHoldWhatWasGiven_data();
    void answerRowsHoldWhatWasGiven();
    void namesAreTrimmedAndFolded_data();
    void namesAreTrimmedAndFolded();
    void emptyFileGetsTheSchema_data();
    void emptyFileGetsTheSchema();
    void reopeningKeepsRecords();
    void versionOneFilesAreBroughtUpToDate();
    void outboxKeepsEachRecordWithIt();
    void factMemoriesFollowTheAnswers();
    void olderFileIsCarriedForward();
    void factMemoryFilledWhenFirstNeeded_data();
    void factMemoryFilledWhenFirstNeeded();
    void factMemoryFilledOnce();
    void readerIsNeitherBlockedNorWriting();
    void unknownFilesAreLeftAlone_data();
    void unknownFilesAreLeftAlone();
    void filesAreTheUsersAlone_data();
    void filesAreTheUsersAlone();
    void unusablePlacesFailCleanly_data();
    void unusablePlacesFailCleanly();
    void recordsNeedAnOpenUnfinishedTest();
    void recordsNeedTheirTimes();
    void lockHeldPastTheTimeoutFails();
    void fullDiskFailsCleanly();
    void twoCopiesLoseNothing();
    void killLosesNothingCommitted();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_AnswerHistory::initTestCase()
{
    // A child copy never reaches the tests. _exit skips QTest's cleanup and static destructors, so
    // the child prints no test report, and standard output is flushed first because _exit does not
    // flush stdio buffers.
    if (qEnvironmentVariableIsSet(childVariable)) {
        const int code =
            childMain(qEnvironmentVariable(childVariable), qEnvironmentVariable(childPathVariable));
        std::fflush(stdout);
        ::_exit(code);
    }
    // Local times in a zone with summer time, independent of the machine's own zone and of
    // whether it has the time zone database.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
}

void tst_AnswerHistory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The file lies in a subfolder that does not exist yet, so every test that opens it also makes
    // the folder.
    m_path = m_dir->filePath(QStringLiteral("ZizodAved/history.sqlite"));
}

void tst_AnswerHistory::userFilePath_data()
{
    QTest::addColumn<bool>("dataHomeSet");
    QTest::addColumn<QString>("underTemporaryFolder");

    // With XDG_DATA_HOME set, the program folder goes directly under it; unset, it goes under
    // HOME/.local/share.
    QTest::newRow("XDG_DATA_HOME set") << true << "/ZizodAved/history.sqlite";
    QTest::newRow("XDG_DATA_HOME unset") << false << "/.local/share/ZizodAved/history.sqlite";
}

void tst_AnswerHistory::userFilePath()
{
    QFETCH(bool, dataHomeSet);
    QFETCH(QString, underTemporaryFolder);
    // Both variables are saved, with whether XDG_DATA_HOME was set at all, so the environment can
    // be put back exactly as it was.
    const QByteArray home = qgetenv("HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    if (dataHomeSet) {
        qputenv("XDG_DATA_HOME", m_dir->path().toLocal8Bit());
        // HOME points nowhere, so a path built from HOME instead of XDG_DATA_HOME would not match.
        qputenv("HOME", "/nonexistent-home");
    } else {
        qunsetenv("XDG_DATA_HOME");
        qputenv("HOME", m_dir->path().toLocal8Bit());
    }
    const QString path = AnswerHistory::userFilePath();
    // The environment is restored before the comparison, because a failing QCOMPARE returns from
    // the function at once.
    qputenv("HOME", home);
    if (hadDataHome)
        qputenv("XDG_DATA_HOME", dataHome);
    else
        qunsetenv("XDG_DATA_HOME");
    QCOMPARE(path, m_dir->path() + underTemporaryFolder);
}

void tst_AnswerHistory::timesAreIsoWithOffset_data()
{
    QTest::addColumn<QDateTime>("given");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("utc");

    // Builds the expected instant in UTC, with optional milliseconds, for comparison with the
    // stored millisecond columns.
    const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
    };
    QTest::newRow("one hour east")
        << QDateTime(QDate(2026, 12, 12), QTime(18, 20, 37), QTimeZone(3600))
        << "2026-12-12T18:20:37+01:00" << utc(2026, 12, 12, 17, 20, 37);
    // 00:10:05 at -03:30 is 03:40:05 UTC, three and a half hours later on the same day.
    QTest::newRow("half hours west, across midnight")
        << QDateTime(QDate(2026, 3, 1), QTime(0, 10, 5), QTimeZone(-12600))
        << "2026-03-01T00:10:05-03:30" << utc(2026, 3, 1, 3, 40, 5);
    QTest::newRow("UTC spells its offset")
        << utc(2026, 6, 30, 23, 59, 59) << "2026-06-30T23:59:59+00:00"
        << utc(2026, 6, 30, 23, 59, 59);
    // 06:00 at +05:45 is 00:15 UTC, checking that offsets are not rounded to whole or half hours.
    QTest::newRow("quarter hours east")
        << QDateTime(QDate(2027, 1, 2), QTime(6, 0, 0), QTimeZone(20700))
        << "2027-01-02T06:00:00+05:45" << utc(2027, 1, 2, 0, 15, 0);
    // A local time takes its offset from the TZ rule set in initTestCase: +01:00 in January.
    QTest::newRow("local winter time")
        << QDateTime(QDate(2026, 1, 15), QTime(9, 5, 0), Qt::LocalTime)
        << "2026-01-15T09:05:00+01:00" << utc(2026, 1, 15, 8, 5, 0);
    // The same clock time in July falls in summer time, so the text carries +02:00 and the UTC
    // hour is 07.
    QTest::newRow("local summer time")
        << QDateTime(QDate(2026, 7, 15), QTime(9, 5, 0), Qt::LocalTime)
        << "2026-07-15T09:05:00+02:00" << utc(2026, 7, 15, 7, 5, 0);
    // The text drops the 999 milliseconds, while the millisecond columns keep them.
    QTest::newRow("milliseconds kept in the ms columns only")
        << QDateTime(QDate(2026, 12, 12), QTime(18, 20, 37, 999), QTimeZone(3600))
        << "2026-12-12T18:20:37+01:00" << utc(2026, 12, 12, 17, 20, 37, 999);
}

void tst_AnswerHistory::timesAreIsoWithOffset()
{
    QFETCH(QDateTime, given);
    QFETCH(QString, text);
    QFETCH(QDateTime, utc);
    // The text function is checked on its own first, then through the rows the writer stores.
    QCOMPARE(HistorySchema::isoText(given), text);

    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    TestStarted start = sampleStart();
    start.startedAt = given;
    const std::optional<qint64> test = history.startTest(start);
    QVERIFY(test);
    AnswerJudged answer = sampleAnswer(1);
    answer.shownAt = given;
    answer.checkedAt = given;
    QVERIFY(history.recordAnswer(*test, answer));
    // The same time is given for start, shown, checked and end, so every text column must hold the
    // one text and every millisecond column the one number.
    QVERIFY(
        history.finishTest(*test, {given, 1, 1, 0, 100.0, QStringLiteral("0 Second(s)."), 0.0}));

    // The millisecond columns hold milliseconds since the epoch of the UTC instant, so the 999 ms
    // row shows up here.
    const QString ms = QString::number(utc.toMSecsSinceEpoch());
    FileReader file(m_path);
    QCOMPARE(file.rows("SELECT started_at, started_ms, ended_at, ended_ms FROM tests "
                       "JOIN test_ends ON test_id = id"),
             QList<QStringList>({{text, ms, text, ms}}));
    QCOMPARE(file.rows("SELECT shown_at, checked_at, checked_ms FROM answers"),
             QList<QStringList>({{text, text, ms}}));
}

void tst_AnswerHistory::testRowsHoldWhatWasGiven()
{
    AnswerHistory history(m_path);
    // The machine name is set before open and must appear both in each test row and in the
    // test_ends row.
    history.setMachine(QStringLiteral("lab-7"));
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    const std::optional<qint64> finished = history.startTest(
        {QStringLiteral("Bexo"), QStringLiteral("Multiplication"), at(18, 20, 37), 20});
    QVERIFY(finished);
    const std::optional<qint64> unfinished =
        history.startTest({QStringLiteral("Bexo"), QString(), at(18, 40, 0), 5, true});
    QVERIFY(unfinished);
    // The percentage is 12 of 19, 63.1578947368421, and must come back as the same text.
    QVERIFY(history.finishTest(*finished, {at(18, 22, 42), 19, 12, 7, 63.1578947368421,
                                           QStringLiteral("2 Minute(s) and 5 Second(s)."), 125.4}));
    // A successful call leaves errorString empty.
    QCOMPARE(history.errorString(), QString());

    const QString startedMs = QString::number(at(18, 20, 37).toMSecsSinceEpoch());
    const QString endedMs = QString::number(at(18, 22, 42).toMSecsSinceEpoch());
    const QString unfinishedMs = QString::number(at(18, 40, 0).toMSecsSinceEpoch());
    FileReader file(m_path);
    // child_key is the lower-case form of the name, and ids follow the order the tests were
    // started.
    QCOMPARE(file.rows("SELECT id, child_name, child_key, mode, started_at, started_ms, "
                       "problems_planned, review_plan, machine FROM tests ORDER BY id"),
             QList<QStringList>({{QString::number(*finished), "Bexo", "bexo", "Multiplication",
                                  "2026-12-12T18:20:37+01:00", startedMs, "20", "0", "lab-7"},
                                 {QString::number(*unfinished), "Bexo", "bexo", "",
                                  "2026-12-12T18:40:00+01:00", unfinishedMs, "5", "1", "lab-7"}}));
    // The end is a row of its own, added once; an unfinished test has none.
    QCOMPARE(file.rows("SELECT * FROM test_ends"),
             QList<QStringList>(
                 {{QString::number(*finished), "lab-7", "2026-12-12T18:22:42+01:00", endedMs, "19",
                   "12", "7", "63.1578947368421", "2 Minute(s) and 5 Second(s).", "125.4"}}));
    // Every test has an id of its own, made where it was recorded (a version 4 UUID).
    const QList<QStringList> ids = file.rows("SELECT test_uuid FROM tests");
    // Two tests give two different UUIDs, each of version 4.
    QCOMPARE(ids.size(), 2);
    QVERIFY(ids[0] != ids[1]);
    for (const QStringList &id : ids)
        QCOMPARE(QUuid::fromString(id[0]).version(), QUuid::Random);
    // Without a class server nothing waits to be delivered.
    QCOMPARE(file.value("SELECT count(*) FROM outbox"), "0");
}

void tst_AnswerHistory::answerRowsHoldWhatWasGiven_data()
{
    QTest::addColumn<int>("problemNumber");
    QTest::addColumn<QString>("operand1");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("operand2");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<qint64>("responseMs");
    QTest::addColumn<QStringList>("stored"); // typed, expected, correct, response_ms

    QTest::newRow("right addition")
        << 1 << "47"
        << "+"
        << "38"
        << "85" << 85.0 << true << qint64(1830) << QStringList{"85", "85", "1", "1830"};
    // The typed text is kept exactly, blanks and letters included; an expected 8.0 reads back as
    // "8", and a wrong answer as 0.
    QTest::newRow("wrong division, typed with blanks and letters")
        << 20 << "56"
        << "/"
        << "7"
        << " 8 apples " << 8.0 << false << qint64(0) << QStringList{" 8 apples ", "8", "0", "0"};
    // "144.0" is kept as typed even though the expected value reads back as "144".
    QTest::newRow("multiplication, typed as a decimal")
        << 7 << "12"
        << "X"
        << "12"
        << "144.0" << 144.0 << true << qint64(250) << QStringList{"144.0", "144", "1", "250"};
    // A negative typed answer and a negative expected value are stored as they are.
    QTest::newRow("subtraction, typed below zero")
        << 3 << "5"
        << "-"
        << "9"
        << "-4" << -4.0 << true << qint64(999) << QStringList{"-4", "-4", "1", "999"};
    // 5000000000 ms is more than a 32-bit int holds (2147483647), and 1/3 is compared in its
    // shortest round-trip text.
    QTest::newRow("fractional expected, response beyond 32 bits")
        << 2 << "1"
        << "/"
        << "3"
        << "0.333" << 1.0 / 3.0 << false << qint64(5'000'000'000)
        << QStringList{"0.333", QString::number(1.0 / 3.0, 'g', QLocale::FloatingPointShortest),
                       "0", "5000000000"};
}

void tst_AnswerHistory::answerRowsHoldWhatWasGiven()
{
    QFETCH(int, problemNumber);
    QFETCH(QString, operand1);
    QFETCH(QString, sign);
    QFETCH(QString, operand2);
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QFETCH(bool, correct);
    QFETCH(qint64, responseMs);
    QFETCH(QStringList, stored);

    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    const std::optional<qint64> test = history.startTest(sampleStart());
    QVERIFY(test);
    QVERIFY2(history.recordAnswer(*test, {problemNumber, operand1, sign, operand2, typed, expected,
                                          correct, at(18, 20, 40), at(18, 20, 42), responseMs}),
             qPrintable(history.errorString()));

    FileReader file(m_path);
    // The columns by position: 0 id, 1 test_id, 2 problem_number, 3 to 5 the operands and sign, 6
    // typed, 7 expected, 8 correct, 9 shown_at, 10 checked_at, 11 checked_ms, 12 response_ms, 13
    // answer_uuid, 14 machine.
    const QList<QStringList> rows = file.rows("SELECT * FROM answers");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].mid(1, 5), QStringList({QString::number(*test), QString::number(problemNumber),
                                             operand1, sign, operand2}));
    QCOMPARE(rows[0].mid(6, 3), stored.mid(0, 3));
    // Times are fixed by sampleAnswer, so only response_ms comes from the row's data.
    QCOMPARE(rows[0].mid(9, 4),
             QStringList({"2026-12-12T18:20:40+01:00", "2026-12-12T18:20:42+01:00",
                          QString::number(at(18, 20, 42).toMSecsSinceEpoch()), stored[3]}));
    // Its own id, and the machine it was recorded on (the host name unless told otherwise).
    QCOMPARE(QUuid::fromString(rows[0][13]).version(), QUuid::Random);
    // No setMachine call here, so the stored machine must equal the host name.
    QCOMPARE(rows[0][14], QSysInfo::machineHostName());
    // The expected value comes back as the same double, not merely as the same text.
    QCOMPARE(rows[0][7].toDouble(), expected);
}

void tst_AnswerHistory::namesAreTrimmedAndFolded_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    QTest::newRow("as typed") << "Bexo"
                              << "Bexo"
                              << "bexo";
    // Trimming removes tabs, CR and LF as well as spaces; the blank inside the name stays, and the
    // key is lower-cased.
    QTest::newRow("blanks at both ends") << " \tBexo Smith \r\n"
                                         << "Bexo Smith"
                                         << "bexo smith";
    QTest::newRow("capitals") << "BEXO"
                              << "BEXO"
                              << "bexo";
    QTest::newRow("accented capitals") << "ZOË ÅSE"
                                       << "ZOË ÅSE"
                                       << "zoë åse";
    // One child however the name's last letter was typed: folding, unlike lowering, makes the
    // final sigma an ordinary one.
    QTest::newRow("Greek capitals") << "ΟΔΥΣΣΕΥΣ"
                                    << "ΟΔΥΣΣΕΥΣ"
                                    << "οδυσσευσ";
    QTest::newRow("Greek final sigma") << "Οδυσσευς"
                                       << "Οδυσσευς"
                                       << "οδυσσευσ";
    // Empty, blanks only and a null QString are all stored as an empty text, never as NULL.
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("blanks only") << "   "
                                 << ""
                                 << "";
    QTest::newRow("null") << QString() << ""
                          << "";
}

void tst_AnswerHistory::namesAreTrimmedAndFolded()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, key);

    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    QVERIFY(history.startTest(sampleStart(typed)));
    // "NULL" would show an empty name stored as no name at all.
    FileReader file(m_path);
    QCOMPARE(file.rows("SELECT child_name, child_key FROM tests"),
             QList<QStringList>({{name, key}}));
}

void tst_AnswerHistory::emptyFileGetsTheSchema_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("createEmpty");

    QTest::newRow("no file yet") << "ZizodAved/history.sqlite" << false;
    QTest::newRow("empty file") << "ZizodAved/history.sqlite" << true;
    // Every missing folder level above the file is made, not only the last.
    QTest::newRow("folders missing") << "a/b/ZizodAved/history.sqlite" << false;
}

void tst_AnswerHistory::emptyFileGetsTheSchema()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, createEmpty);
    m_path = m_dir->filePath(relativePath);
    // A zero-byte file counts as a new database and gets the schema, like a file that is not
    // there.
    if (createEmpty) {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        AnswerHistory history(m_path);
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        QVERIFY(history.isOpen());
        QCOMPARE(history.filePath(), m_path);
        QCOMPARE(history.errorString(), QString());
        FileReader file(m_path);
        // WAL mode is read while the writer still has the file open.
        QCOMPARE(file.value("PRAGMA journal_mode"), "wal");
    }

    FileReader file(m_path);
    QCOMPARE(file.value("PRAGMA user_version"), QString::number(HistorySchema::version));
    QCOMPARE(file.value("PRAGMA integrity_check"), "ok");
    // sqlite_sequence exists only when some table was created with AUTOINCREMENT; ordering by name
    // fixes the order of the expected list.
    QCOMPARE(file.rows("SELECT type, name, tbl_name FROM sqlite_master ORDER BY name"),
             QList<QStringList>({{"table", "answers", "answers"},
                                 {"index", "answers_by_test", "answers"},
                                 {"index", "answers_by_uuid", "answers"},
                                 {"table", "fact_memory", "fact_memory"},
                                 {"table", "outbox", "outbox"},
                                 {"table", "sqlite_sequence", "sqlite_sequence"},
                                 {"table", "test_ends", "test_ends"},
                                 {"table", "tests", "tests"},
                                 {"index", "tests_by_child", "tests"},
                                 {"index", "tests_by_child_mode", "tests"},
                                 {"index", "tests_by_uuid", "tests"}}));
    // name, type, NOT NULL, primary key
    const auto columns = [&](const char *table) {
        QList<QStringList> result;
        for (const QStringList &row : file.rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            result.append({row[1], row[2], row[3], row[5]});
        return result;
    };
    // id is the primary key without a NOT NULL clause, so it shows 0 there; test_uuid may be NULL.
    QCOMPARE(columns("tests"), QList<QStringList>({{"id", "INTEGER", "0", "1"},
                                                   {"child_name", "TEXT", "1", "0"},
                                                   {"child_key", "TEXT", "1", "0"},
                                                   {"mode", "TEXT", "1", "0"},
                                                   {"started_at", "TEXT", "1", "0"},
                                                   {"started_ms", "INTEGER", "1", "0"},
                                                   {"problems_planned", "INTEGER", "1", "0"},
                                                   {"review_plan", "INTEGER", "1", "0"},
                                                   {"test_uuid", "TEXT", "0", "0"},
                                                   {"machine", "TEXT", "1", "0"}}));
    QCOMPARE(columns("test_ends"), QList<QStringList>({{"test_id", "INTEGER", "0", "1"},
                                                       {"machine", "TEXT", "1", "0"},
                                                       {"ended_at", "TEXT", "1", "0"},
                                                       {"ended_ms", "INTEGER", "1", "0"},
                                                       {"problems_answered", "INTEGER", "1", "0"},
                                                       {"right_count", "INTEGER", "1", "0"},
                                                       {"wrong_count", "INTEGER", "1", "0"},
                                                       {"percentage", "REAL", "1", "0"},
                                                       {"time_taken", "TEXT", "1", "0"},
                                                       {"elapsed_seconds", "REAL", "1", "0"}}));
    QCOMPARE(columns("outbox"), QList<QStringList>({{"seq", "INTEGER", "0", "1"},
                                                    {"kind", "INTEGER", "1", "0"},
                                                    {"row_id", "INTEGER", "1", "0"}}));
    QCOMPARE(columns("answers"), QList<QStringList>({{"id", "INTEGER", "0", "1"},
                                                     {"test_id", "INTEGER", "1", "0"},
                                                     {"problem_number", "INTEGER", "1", "0"},
                                                     {"operand1", "TEXT", "1", "0"},
                                                     {"sign", "TEXT", "1", "0"},
                                                     {"operand2", "TEXT", "1", "0"},
                                                     {"typed", "TEXT", "1", "0"},
                                                     {"expected", "REAL", "1", "0"},
                                                     {"correct", "INTEGER", "1", "0"},
                                                     {"shown_at", "TEXT", "1", "0"},
                                                     {"checked_at", "TEXT", "1", "0"},
                                                     {"checked_ms", "INTEGER", "1", "0"},
                                                     {"response_ms", "INTEGER", "1", "0"},
                                                     {"answer_uuid", "TEXT", "0", "0"},
                                                     {"machine", "TEXT", "1", "0"}}));
    // The pk column gives a column's place in the primary key, so 1 to 4 mean a key made of
    // child_key, mode, first and second, in that order.
    QCOMPARE(columns("fact_memory"),
             QList<QStringList>({{"child_key", "TEXT", "1", "1"},
                                 {"mode", "TEXT", "1", "2"},
                                 {"first", "INTEGER", "1", "3"},
                                 {"second", "INTEGER", "1", "4"},
                                 {"tries", "INTEGER", "1", "0"},
                                 {"last_day", "INTEGER", "1", "0"},
                                 {"steady_days", "INTEGER", "1", "0"},
                                 {"last_steady_day", "INTEGER", "1", "0"},
                                 {"try1_right", "INTEGER", "0", "0"},
                                 {"try1_ms", "INTEGER", "0", "0"},
                                 {"try1_checked_ms", "INTEGER", "0", "0"},
                                 {"try2_right", "INTEGER", "0", "0"},
                                 {"try2_ms", "INTEGER", "0", "0"},
                                 {"try2_checked_ms", "INTEGER", "0", "0"},
                                 {"try3_right", "INTEGER", "0", "0"},
                                 {"try3_ms", "INTEGER", "0", "0"},
                                 {"try3_checked_ms", "INTEGER", "0", "0"}}));
    // The names table, from and to are quoted because they are SQL keywords.
    QCOMPARE(
        file.rows("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list('answers')"),
        QList<QStringList>({{"tests", "test_id", "id"}}));
    QCOMPARE(
        file.rows("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list('test_ends')"),
        QList<QStringList>({{"tests", "test_id", "id"}}));
    // index_info gives seqno, cid and name; row[2] is the column name, listed in index order.
    const auto indexColumns = [&](const char *index) {
        QStringList names;
        for (const QStringList &row : file.rows(QStringLiteral("PRAGMA index_info(%1)").arg(index)))
            names.append(row[2]);
        return names;
    };
    QCOMPARE(indexColumns("tests_by_child"), QStringList({"child_key", "started_ms"}));
    QCOMPARE(indexColumns("tests_by_child_mode"), QStringList({"child_key", "mode", "started_ms"}));
    QCOMPARE(indexColumns("answers_by_test"), QStringList({"test_id", "problem_number"}));
    QCOMPARE(indexColumns("tests_by_uuid"), QStringList({"test_uuid"}));
    QCOMPARE(indexColumns("answers_by_uuid"), QStringList({"answer_uuid"}));
}

void tst_AnswerHistory::reopeningKeepsRecords()
{
    qint64 first = 0;
    {
        AnswerHistory history(m_path);
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        // value_or(0) makes a failed start give test id 0, so the later checks fail instead of
        // dereferencing an empty optional.
        first = history.startTest(sampleStart()).value_or(0);
        QVERIFY(history.recordAnswer(first, sampleAnswer(1)));
    }
    // Two writers in one process, each on a connection of its own, and one opened twice.
    AnswerHistory again(m_path);
    AnswerHistory another(m_path);
    QVERIFY2(again.open(), qPrintable(again.errorString()));
    QVERIFY2(another.open(), qPrintable(another.errorString()));
    // A second open on an object that is already open must also succeed.
    QVERIFY2(another.open(), qPrintable(another.errorString()));
    QVERIFY(again.recordAnswer(first, sampleAnswer(2)));
    const std::optional<qint64> second = another.startTest(sampleStart());
    QVERIFY(second);
    QVERIFY(another.recordAnswer(*second, sampleAnswer(1)));

    FileReader file(m_path);
    QCOMPARE(file.value("PRAGMA user_version"), QString::number(HistorySchema::version));
    // Answers from both writers and both tests sit in one table, in the order they were committed.
    QCOMPARE(file.rows("SELECT test_id, problem_number FROM answers ORDER BY id"),
             QList<QStringList>({{QString::number(first), "1"},
                                 {QString::number(first), "2"},
                                 {QString::number(*second), "1"}}));
}

void tst_AnswerHistory::versionOneFilesAreBroughtUpToDate()
{
    // A file as version 1 of the program left it: a test's end in the test's own row.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    {
        // A raw QSQLITE connection writes the old layout directly; it is closed inside the block
        // and removed by name only after its last handle has gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "version1");
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        // The old layout keeps a test's end in columns of the tests table and has no UUIDs,
        // machine, plan column, test_ends, fact_memory or outbox.
        for (const char *statement :
             {"CREATE TABLE tests (id INTEGER PRIMARY KEY, child_name TEXT NOT NULL, "
              "child_key TEXT NOT NULL, mode TEXT NOT NULL, started_at TEXT NOT NULL, "
              "started_ms INTEGER NOT NULL, problems_planned INTEGER NOT NULL, ended_at TEXT, "
              "ended_ms INTEGER, problems_answered INTEGER, right_count INTEGER, "
              "wrong_count INTEGER, percentage REAL, time_taken TEXT, elapsed_seconds REAL)",
              "CREATE TABLE answers (id INTEGER PRIMARY KEY, test_id INTEGER NOT NULL "
              "REFERENCES tests(id), problem_number INTEGER NOT NULL, operand1 TEXT NOT NULL, "
              "sign TEXT NOT NULL, operand2 TEXT NOT NULL, typed TEXT NOT NULL, "
              "expected REAL NOT NULL, correct INTEGER NOT NULL, shown_at TEXT NOT NULL, "
              "checked_at TEXT NOT NULL, checked_ms INTEGER NOT NULL, "
              "response_ms INTEGER NOT NULL)",
              "CREATE INDEX tests_by_child ON tests(child_key, started_ms)",
              "CREATE INDEX tests_by_child_mode ON tests(child_key, mode, started_ms)",
              "CREATE INDEX answers_by_test ON answers(test_id, problem_number)",
              "INSERT INTO tests VALUES (1, 'Bexo', 'bexo', 'Addition', "
              "'2026-12-01T09:00:00+01:00', 1796112000000, 20, '2026-12-01T09:02:05+01:00', "
              "1796112125000, 2, 1, 1, 50.0, '2 Minute(s) and 5 Second(s).', 125.5)",
              "INSERT INTO tests VALUES (2, 'Bexo', 'bexo', 'Division', "
              "'2026-12-02T09:00:00+01:00', 1796198400000, 10, NULL, NULL, NULL, NULL, NULL, "
              "NULL, NULL, NULL)",
              "INSERT INTO answers VALUES (1, 1, 1, '7', '+', '5', '12', 12, 1, "
              "'2026-12-01T09:00:01+01:00', '2026-12-01T09:00:03+01:00', 1796112003000, 2000)",
              "INSERT INTO answers VALUES (2, 1, 2, '8', '+', '5', '12', 13, 0, "
              "'2026-12-01T09:00:04+01:00', '2026-12-01T09:00:09+01:00', 1796112009000, 5000)",
              "INSERT INTO answers VALUES (3, 2, 1, '8', '/', '4', '2', 2, 1, "
              "'2026-12-02T09:00:01+01:00', '2026-12-02T09:00:02+01:00', 1796198402000, 1000)",
              "PRAGMA user_version = 1"}) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(QString::fromLatin1(statement)),
                     qPrintable(query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("version1");

    // The progress program reads it as it is, before and after the practice program brings it
    // up to date, and finds the same tests.
    const auto read = [this] {
        HistoryReader reader(m_path);
        QStringList tests;
        if (!reader.open())
            return QStringList{reader.errorString()};
        const std::optional<ChildHistory> history = reader.history(QStringLiteral("bexo"), 0);
        if (!history)
            return QStringList{reader.errorString()};
        for (const TestRecord &test : history->tests) {
            tests.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                             .arg(test.id)
                             .arg(test.mode)
                             .arg(test.finished)
                             .arg(test.endedAt)
                             .arg(test.endedMs)
                             .arg(test.right)
                             .arg(test.wrong)
                             .arg(test.timeTaken)
                             .arg(test.elapsedSeconds));
        }
        tests.append(QString::number(history->answers.size()));
        return tests;
    };
    const QStringList before = read();
    // The unfinished second test reads as finished 0 with an empty end text, zero counts, empty
    // time taken and 0 seconds.
    QCOMPARE(before, QStringList({"1 Addition 1 2026-12-01T09:02:05+01:00 1796112125000 1 1 2 "
                                  "Minute(s) and 5 Second(s). 125.5",
                                  "2 Division 0  0 0 0  0", "3"}));

    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    // The reader finds the same tests after the upgrade as before it.
    QCOMPARE(read(), before);

    FileReader file(m_path);
    QCOMPARE(file.value("PRAGMA user_version"), QString::number(HistorySchema::version));
    QCOMPARE(file.value("PRAGMA integrity_check"), "ok");
    QCOMPARE(file.value("PRAGMA foreign_key_check"), "<no row>");
    // Only the finished first test gets a test_ends row; machine is "" because the old file had
    // none, and 50.0 reads back as "50".
    QCOMPARE(file.rows("SELECT test_id, machine, ended_at, ended_ms, problems_answered, "
                       "right_count, wrong_count, percentage, time_taken, elapsed_seconds "
                       "FROM test_ends"),
             QList<QStringList>({{"1", "", "2026-12-01T09:02:05+01:00", "1796112125000", "2", "1",
                                  "1", "50", "2 Minute(s) and 5 Second(s).", "125.5"}}));
    // Each old test and answer got an id of its own, all different, and nothing waits to be
    // delivered: only what is recorded with a class server goes to it.
    QCOMPARE(file.value("SELECT count(DISTINCT test_uuid) FROM tests"), "2");
    // Two old tests and three old answers get new UUIDs, and the UNION ALL loop then checks that
    // each one is version 4.
    QCOMPARE(file.value("SELECT count(DISTINCT answer_uuid) FROM answers"), "3");
    for (const QStringList &row :
         file.rows("SELECT test_uuid FROM tests UNION ALL SELECT answer_uuid FROM answers"))
        QVERIFY2(QUuid::fromString(row[0]).version() == QUuid::Random, qPrintable(row[0]));
    QCOMPARE(file.value("SELECT count(*) FROM outbox"), "0");
    QCOMPARE(file.rows("SELECT id, child_name, mode, started_ms, problems_planned, machine "
                       "FROM tests ORDER BY id"),
             QList<QStringList>({{"1", "Bexo", "Addition", "1796112000000", "20", ""},
                                 {"2", "Bexo", "Division", "1796198400000", "10", ""}}));
    // The old test that was never finished can still end, once.
    QVERIFY(history.finishTest(2, {at(19, 0, 0), 1, 1, 0, 100.0, {}, 1.0}));
    QVERIFY(!history.finishTest(1, {at(19, 0, 0), 1, 1, 0, 100.0, {}, 1.0}));
}

void tst_AnswerHistory::outboxKeepsEachRecordWithIt()
{
    int told = 0;
    {
        // Recorded before a class server was configured: never delivered.
        AnswerHistory history(m_path);
        // This copy never calls setOutbox, so no outbox rows are made and the handler is never
        // called.
        history.setRecordedHandler([&told] { ++told; });
        QVERIFY(history.open());
        QVERIFY(history.startTest(sampleStart()));
    }
    QCOMPARE(told, 0);
    AnswerHistory history(m_path);
    history.setOutbox(true);
    history.setRecordedHandler([&told] { ++told; });
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    const std::optional<qint64> test = history.startTest(sampleStart());
    QVERIFY(test);
    QVERIFY(history.recordAnswer(*test, sampleAnswer(1)));
    QVERIFY(history.recordAnswer(*test, sampleAnswer(2)));
    QVERIFY(history.finishTest(*test, {at(19, 0, 0), 2, 2, 0, 100.0, {}, 1.0}));
    // What was not recorded does not wait either.
    QVERIFY(!history.finishTest(*test, {at(19, 0, 0), 2, 2, 0, 100.0, {}, 1.0}));
    QVERIFY(!history.recordAnswer(*test + 7, sampleAnswer(3)));
    // 4 is one start, two answers and one finish; the refused finish and the answer for an unknown
    // test add nothing.
    QCOMPARE(told, 4);

    FileReader file(m_path);
    const QString t = QString::number(*test);
    // Rows are ordered by seq, which follows the recording order; kind 0 goes with the test, 1
    // with each answer and 2 with the end.
    QCOMPARE(file.rows("SELECT kind, row_id FROM outbox ORDER BY seq"),
             QList<QStringList>({{"0", t},
                                 {"1", file.value("SELECT min(id) FROM answers")},
                                 {"1", file.value("SELECT max(id) FROM answers")},
                                 {"2", t}}));
    // Another copy of the program without a class server adds nothing to it.
    AnswerHistory home(m_path);
    QVERIFY(home.open());
    QVERIFY(home.startTest(sampleStart()));
    // A copy opened without setOutbox records a test and leaves the count at 4.
    QCOMPARE(file.value("SELECT count(*) FROM outbox"), "4");
}

void tst_AnswerHistory::factMemoriesFollowTheAnswers()
{
    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    const qint64 times = history.startTest({"Robin", "Multiplication", at(9, 0, 0), 20}).value();
    const qint64 other = history.startTest({"Sam", "Multiplication", at(9, 0, 0), 20}).value();
    // A leading blank and capitals still give the same child key as the first test.
    const qint64 division = history.startTest({" ROBIN", "Division", at(9, 5, 0), 20}).value();
    const auto answer = [](const char *first, const char *sign, const char *second, bool right,
                           qint64 ms, int minute) {
        return AnswerJudged{
            1, first, sign, second, {}, 0.0, right, at(9, minute, 0), at(9, minute, 0).addMSecs(ms),
            ms};
    };
    QVERIFY(history.recordAnswer(times, answer("7", "X", "8", false, 4000, 1)));
    QVERIFY(history.recordAnswer(times, answer("7", "X", "8", true, 2500, 2)));
    // Blanks around the operands are trimmed, so this is a third try at 7 × 8 for the same child.
    QVERIFY(history.recordAnswer(times, answer(" 7", "X", "8 ", true, 1900, 3)));
    QVERIFY(history.recordAnswer(other, answer("7", "X", "8", true, 900, 3)));
    // "x" is not a number, so this answer makes no fact.
    QVERIFY(history.recordAnswer(times, answer("x", "X", "8", true, 900, 4)));
    QVERIFY(history.recordAnswer(division, answer("56", "/", "7", true, 3100, 6)));
    // 56 / 7 is kept as divisor 7 and quotient 8, while 7 / 2 leaves a remainder and makes none.
    QVERIFY(history.recordAnswer(division, answer("7", "/", "2", true, 1000, 7)));

    const auto robin = history.factMemories("robin", Mode::Multiplication);
    QVERIFY2(robin, qPrintable(history.errorString()));
    QCOMPARE(robin->keys(), (QList<Fact>{Fact{Mode::Multiplication, 7, 8}}));
    const FactMemory fact = robin->value(Fact{Mode::Multiplication, 7, 8});
    // Three tries at 7 × 8, the first one wrong and the last taking 1900 ms.
    QCOMPARE(fact.tries, 3);
    QCOMPARE(fact.state(), FactState::Fluent);
    QCOMPARE(fact.steadyDays, 1);
    QCOMPARE(fact.lastDay, QDate(2026, 12, 12).toJulianDay());
    QCOMPARE(fact.lastTries.size(), 3);
    QCOMPARE(fact.lastTries[0].right, false);
    QCOMPARE(fact.lastTries[2].responseMs, 1900);
    // The checked time is shown plus 1900 ms, as the answer helper builds it, in milliseconds
    // since the epoch.
    QCOMPARE(fact.lastTries[2].checkedMs, at(9, 3, 0).addMSecs(1900).toMSecsSinceEpoch());
    // Division is kept as divisor and quotient; a division with a remainder is no fact.
    const auto divisions = history.factMemories("Robin", Mode::Division);
    QCOMPARE(divisions->keys(), (QList<Fact>{Fact{Mode::Division, 7, 8}}));
    QCOMPARE(divisions->value(Fact{Mode::Division, 7, 8}).state(), FactState::Learning);
    // The other child has the single try at 7 × 8 made under their own test.
    QCOMPARE(history.factMemories("Sam", Mode::Multiplication)->size(), 1);
    // A child with no answers gets an empty table, not a failure.
    QVERIFY(history.factMemories("Nobody", Mode::Multiplication)->isEmpty());
}

void tst_AnswerHistory::olderFileIsCarriedForward()
{
    // A file as the first version of the program left it: answers, but no plan column and no
    // memory of the facts. The memory worked out from its answers must be what the writer keeps
    // answer by answer.
    QList<QStringList> kept;
    {
        AnswerHistory history(m_path);
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        const qint64 test = history.startTest({"Robin", "Addition", at(9, 0, 0), 20}).value();
        const qint64 later =
            history.startTest({"robin ", "Subtraction", at(9, 0, 0).addDays(3), 20}).value();
        int number = 0;
        // Each tuple gives one answer; number counts from 1 and serves both as the problem number
        // and as the checked minute.
        for (const auto &[first, second, right, ms] : {std::tuple{"3", "4", true, 1200},
                                                       {"3", "4", false, 5000},
                                                       {"3", "4", true, 2000},
                                                       {"9", "9", true, 3500},
                                                       {"3", "4", true, 800}}) {
            ++number;
            const QDateTime checked = at(9, number, 0);
            QVERIFY(history.recordAnswer(
                test, {number, first, "+", second, {}, 0.0, right, checked, checked, ms}));
        }
        const QDateTime checked = at(9, 0, 0).addDays(3);
        // A Subtraction answer three days later, under a name with a trailing blank, belongs to
        // the same child.
        QVERIFY(history.recordAnswer(later,
                                     {1, "12", "-", "5", "7", 7.0, true, checked, checked, 1500}));
        FileReader file(m_path);
        kept = file.rows("SELECT * FROM fact_memory ORDER BY mode, first, second");
        // Three facts: 3 + 4, 9 + 9 and 12 - 5.
        QCOMPARE(kept.size(), 3);
    }
    {
        HistoryFixture fixture(m_path);
        // downgradeToVersion1 takes the file back to the first layout, so the writer must carry it
        // forward again.
        QVERIFY(fixture.downgradeToVersion1());
    }

    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    FileReader file(m_path);
    QCOMPARE(file.value("PRAGMA user_version"), QString::number(HistorySchema::version));
    // Nothing is worked out when the file is opened; the child's first planned test does it.
    QCOMPARE(file.value("SELECT count(*) FROM fact_memory"), "0");
    // Asking for Addition alone also brings back the Subtraction row, since kept holds all three
    // facts and the comparison includes them.
    QVERIFY(history.factMemories("Robin", Mode::Addition));
    // Rows with an empty mode are left out of the comparison with kept.
    QCOMPARE(file.rows("SELECT * FROM fact_memory WHERE mode <> '' ORDER BY mode, first, second"),
             kept);
    // Both tests read back 0 in the plan column after the downgrade and the upgrade.
    QCOMPARE(file.rows("SELECT review_plan FROM tests"), QList<QStringList>({{"0"}, {"0"}}));
    QCOMPARE(file.value("SELECT count(*) FROM answers"), "6");
}

void tst_AnswerHistory::factMemoryFilledWhenFirstNeeded_data()
{
    QTest::addColumn<bool>("fromVersion1");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("child");
    QTest::addColumn<int>("facts");

    // Each answer: the name typed; first number, sign, second number; right (r) or wrong (w);
    // milliseconds; the day it was checked (days after 1 December 2026, -1 for a date no
    // calendar has, as a hand edit leaves it). "before" is in the file when the program first
    // opens it; "after" is recorded by the program after that.
    QTest::newRow("one child, several spellings")
        << true
        << QStringList{"Robin;7;X;8;r;1500;0", " robin ;7;X;8;w;4000;1", "ROBIN;8;X;7;r;2000;1",
                       "Robin;7;X;8;r;900;2"}
        << QStringList{} << "robin" << 2;
    QTest::newRow("answers after the upgrade join the older ones")
        << true << QStringList{"Robin;6;X;9;w;5000;0", "Robin;6;X;9;r;1800;1"}
        << QStringList{"Robin;6;X;9;r;1500;2", "Robin;3;X;3;r;1000;2"} << "Robin" << 2;
    // Days 5, 3, 5, 5, 6, 7 and then 8: a clock put back to day 3 lies among the answers, and all
    // of them are one fact.
    QTest::newRow("steady days, the clock put back")
        << true
        << QStringList{"Robin;4;+;5;r;1000;5", "Robin;4;+;5;r;1200;3", "Robin;4;+;5;r;900;5",
                       "Robin;4;+;5;r;800;5",  "Robin;4;+;5;r;3100;6", "Robin;4;+;5;r;700;7"}
        << QStringList{"Robin;4;+;5;r;600;8"} << "Robin" << 1;
    // Four facts come out: 56 / 7, 56 / 8 (even though wrong), 9 - 4 and 72 / 8; a remainder,
    // letters, a number too large and an unknown sign give none.
    QTest::newRow("no facts, remainders, orientation")
        << true << QStringList{"Robin;7;/;2;r;1000;0",
                               "Robin;56;/;7;r;1000;0",
                               "Robin;56;/;8;w;6000;0",
                               "Robin;a;+;b;r;1000;0",
                               "Robin;99999999999;X;2;r;1000;0",
                               "Robin;9;?;4;r;1000;0",
                               "Robin;9;-;4;r;1000;0"}
        << QStringList{"Robin;72;/;8;r;1000;1"} << "Robin" << 4;
    // Day -1 is checked at day 0 for its milliseconds, and then its checked_at text is overwritten
    // with a date that does not exist.
    QTest::newRow("a date no calendar has")
        << true << QStringList{"Robin;5;X;5;r;1000;1", "Robin;5;X;5;r;1000;-1"}
        << QStringList{"Robin;5;X;5;r;1000;2"} << "Robin" << 1;
    // Only the planned child's 2 + 3 is counted; the other child's rows must be left as they were.
    QTest::newRow("two children, one planned")
        << true
        << QStringList{"Robin;2;+;3;r;1000;0", "Sam;2;+;3;w;5000;0", "Robin;2;+;3;w;5000;1",
                       "Sam;9;-;4;r;1000;1"}
        << QStringList{"Sam;2;+;3;r;1000;2", "Robin;2;+;3;r;900;2"} << "Robin" << 1;
    // Without the downgrade, the fixture's file is already at the current version and its
    // fact_memory was never filled.
    QTest::newRow("rows kept past the program, never taken in")
        << false << QStringList{"Robin;7;X;7;w;4000;0", "Robin;7;X;7;r;2000;1"}
        << QStringList{"Robin;7;X;7;r;1000;2"} << "Robin" << 1;
    // A child with no answers has no facts at all.
    QTest::newRow("a child without answers")
        << true << QStringList{"Sam;2;+;2;r;1000;0"} << QStringList{} << "Alex" << 0;
}

void tst_AnswerHistory::factMemoryFilledWhenFirstNeeded()
{
    QFETCH(bool, fromVersion1);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, child);
    QFETCH(int, facts);

    // checked() puts each answer at 17:00 +01:00 on its day, moving a negative day to day 0.
    // mode() maps X, / and - and sends any other sign, "?" included, to Addition.
    struct Given
    {
        QString name, first, sign, second;
        bool right;
        qint64 ms;
        int day;
        QDateTime checked() const
        {
            return QDateTime(QDate(2026, 12, 1).addDays(qMax(day, 0)), QTime(17, 0),
                             QTimeZone(3600));
        }
        QString mode() const
        {
            return sign == u"X"   ? QStringLiteral("Multiplication")
                   : sign == u"/" ? QStringLiteral("Division")
                   : sign == u"-" ? QStringLiteral("Subtraction")
                                  : QStringLiteral("Addition");
        }
    };
    const auto given = [](const QString &text) {
        const QStringList p = text.split(u';');
        // The fields come in the order of the data comments: name, first, sign, second, r or w,
        // milliseconds, day.
        return Given{p[0], p[1], p[2], p[3], p[4] == u"r", p[5].toLongLong(), p[6].toInt()};
    };

    {
        HistoryFixture fixture(m_path);
        for (const QString &text : before) {
            const Given g = given(text);
            HistoryFixture::Test test;
            test.childName = g.name;
            test.mode = g.mode();
            // Each earlier answer gets its own test, started one minute before the answer was
            // checked.
            test.startedMs = g.checked().toMSecsSinceEpoch() - 60000;
            const qint64 id = fixture.addTest(test);
            QVERIFY(id > 0);
            HistoryFixture::Answer answer = HistoryFixture::answer(
                g.first, g.sign, g.second, 0.0, g.right ? QString() : QStringLiteral("?"), g.ms,
                g.checked().toMSecsSinceEpoch());
            answer.correct = g.right;
            const qint64 answerId = fixture.addAnswer(id, answer);
            QVERIFY(answerId > 0);
            if (g.day < 0)
                QVERIFY(fixture.exec(QStringLiteral("UPDATE answers SET checked_at = "
                                                    "'2026-02-31T17:00:00+01:00' WHERE id = %1")
                                         .arg(answerId)));
        }
        if (fromVersion1)
            QVERIFY(fixture.downgradeToVersion1());
    }

    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    for (const QString &text : after) {
        const Given g = given(text);
        const std::optional<qint64> test =
            history.startTest({g.name, g.mode(), g.checked().addSecs(-60), 20});
        QVERIFY(test);
        QVERIFY(history.recordAnswer(*test, {1, g.first, g.sign, g.second, QString(), 0.0, g.right,
                                             g.checked(), g.checked(), g.ms}));
    }

    const QString key = ChildKey::of(child);
    const QString childRows =
        QStringLiteral("SELECT * FROM fact_memory WHERE child_key = '%1' AND mode <> '' "
                       "ORDER BY mode, first, second")
            .arg(key);
    const QString otherRows =
        QStringLiteral("SELECT * FROM fact_memory WHERE child_key <> '%1' ORDER BY 1, 2, 3, 4")
            .arg(key);
    // Other children's rows are saved before any fill, so the test can show they were not touched.
    const QList<QStringList> othersBefore = FileReader(m_path).rows(otherRows);

    // The child's first test with weak facts first: what its answers say of each fact.
    int read = 0;
    // factMemories is asked once for every mode in modeTable, and the sizes are summed to compare
    // with facts.
    for (const ModeInfo &info : modeTable) {
        const Mode mode = info.mode;
        const std::optional<QHash<Fact, FactMemory>> memories = history.factMemories(child, mode);
        QVERIFY2(memories, qPrintable(history.errorString()));
        read += int(memories->size());
    }
    QCOMPARE(read, facts);

    // The rows are the ones the whole file's fill from every answer makes, and nobody else's
    // rows changed.
    QList<QStringList> reference;
    {
        // A separate connection rebuilds the whole table inside a transaction, reads this child's
        // rows and rolls back, so the file is left as the writer made it.
        const QString name = QStringLiteral("reference");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QVERIFY(db.transaction());
            QVERIFY(FactMemoryTable::rebuild(db));
            QSqlQuery query(db);
            QVERIFY(query.exec(childRows));
            while (query.next()) {
                QStringList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row.append(query.isNull(i) ? QStringLiteral("NULL")
                                               : query.value(i).toString());
                reference.append(row);
            }
            query.finish();
            QVERIFY(db.rollback());
        }
        QSqlDatabase::removeDatabase(name);
    }
    FileReader file(m_path);
    // The child's rows after the fill on demand must match, row by row, what a fill of the whole
    // file gives.
    QCOMPARE(file.rows(childRows), reference);
    QCOMPARE(reference.size(), facts);
    QCOMPARE(file.rows(otherRows), othersBefore);
}

void tst_AnswerHistory::factMemoryFilledOnce()
{
    {
        HistoryFixture fixture(m_path);
        HistoryFixture::Test test;
        test.childName = QStringLiteral("Robin");
        test.mode = QStringLiteral("Multiplication");
        test.startedMs = at(9, 0, 0).toMSecsSinceEpoch();
        const qint64 id = fixture.addTest(test);
        QVERIFY(fixture.addAnswer(id, HistoryFixture::answer("7", "X", "8", 56, "56", 1500,
                                                             at(9, 1, 0).toMSecsSinceEpoch())) > 0);
        QVERIFY(fixture.downgradeToVersion1());
    }
    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    // Opening the file brings its schema up to date and leaves the facts for later.
    QCOMPARE(FileReader(m_path).value("SELECT count(*) FROM fact_memory"), "0");
    // The fill on demand finds the one try at 7 × 8.
    QCOMPARE(history.factMemories("Robin", Mode::Multiplication)
                 ->value(Fact{Mode::Multiplication, 7, 8})
                 .tries,
             1);
    // Once made, the child's rows are kept up to date answer by answer and not made again.
    HistoryFixture(m_path).exec("UPDATE fact_memory SET tries = 5 WHERE mode = 'Multiplication'");
    QCOMPARE(history.factMemories("ROBIN ", Mode::Multiplication)
                 ->value(Fact{Mode::Multiplication, 7, 8})
                 .tries,
             5);
}

void tst_AnswerHistory::readerIsNeitherBlockedNorWriting()
{
    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    const std::optional<qint64> test = history.startTest(sampleStart());
    QVERIFY(test);
    QVERIFY(history.recordAnswer(*test, sampleAnswer(1)));

    // A writer in the middle of a transaction does not keep the reader waiting, and the reader
    // sees what was committed, not what is under way.
    QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "writer");
    writer.setDatabaseName(m_path);
    QVERIFY(writer.open());
    QSqlQuery underWay(writer);
    QVERIFY(underWay.exec("BEGIN IMMEDIATE"));
    QVERIFY(underWay.exec("DELETE FROM answers"));
    {
        FileReader file(m_path);
        QCOMPARE(file.value("SELECT count(*) FROM answers"), "1");
        // The read-only connection's DELETE is refused with a message containing "readonly".
        const QString refusal = file.value("DELETE FROM answers");
        QVERIFY2(refusal.contains("readonly"), qPrintable(refusal));
    }
    QVERIFY(underWay.exec("ROLLBACK"));
    // The query is dropped first, then the connection closed and its handle cleared, so
    // removeDatabase finds it no longer in use.
    underWay = QSqlQuery();
    writer.close();
    writer = QSqlDatabase();
    QSqlDatabase::removeDatabase("writer");
}

void tst_AnswerHistory::unknownFilesAreLeftAlone_data()
{
    QTest::addColumn<QStringList>("statements"); // that make the file; none for a text file
    QTest::addColumn<QString>("reason");

    QTest::newRow("newer schema version")
        << QStringList{"CREATE TABLE tests (id INTEGER PRIMARY KEY, shape TEXT)",
                       "INSERT INTO tests (shape) VALUES ('kept')",
                       QStringLiteral("PRAGMA user_version = %1").arg(HistorySchema::version + 1)}
        << "newer version";
    QTest::newRow("newer schema version, no tables")
        << QStringList{"PRAGMA user_version = 99"} << "schema version 99";
    QTest::newRow("another program's tables")
        << QStringList{"CREATE TABLE notes (body TEXT)", "INSERT INTO notes VALUES ('kept')"}
        << "tables this program did not make";
    // With no statements, a plain text file of 300 identical lines is written instead.
    QTest::newRow("not a database") << QStringList() << "not a database";
    // Another program's file that happens to carry a version this one knows.
    QTest::newRow("version 1, another program's tables")
        << QStringList{"CREATE TABLE notes (body TEXT)", "INSERT INTO notes VALUES ('kept')",
                       "PRAGMA user_version = 1"}
        << "tables this program did not make";
    // Tables with the right names but other columns, at a version this program knows, must still
    // be refused.
    QTest::newRow("version 1, tables of the same names and other columns")
        << QStringList{"CREATE TABLE tests (id INTEGER PRIMARY KEY, shape TEXT)",
                       "CREATE TABLE answers (id INTEGER PRIMARY KEY, test_id INTEGER)",
                       "INSERT INTO tests (shape) VALUES ('kept')", "PRAGMA user_version = 1"}
        << "tables this program did not make";
    // A negative version is refused, and its message gives the number.
    QTest::newRow("negative version") << QStringList{"PRAGMA user_version = -3"}
                                      << "schema version -3 is not one this program made";
}

void tst_AnswerHistory::unknownFilesAreLeftAlone()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, reason);

    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    if (statements.isEmpty()) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Notes for Monday\n").repeated(300));
    } else {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "maker");
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("maker");
    }
    // The bytes are saved, so the file can be shown to be untouched after the refused open.
    const QByteArray before = contents(m_path);

    {
        AnswerHistory history(m_path);
        QVERIFY(!history.open());
        QVERIFY(!history.isOpen());
        // The error names both the path and the reason from the data row.
        QVERIFY2(history.errorString().contains(m_path), qPrintable(history.errorString()));
        QVERIFY2(history.errorString().contains(reason), qPrintable(history.errorString()));
        // After a refused open, every write fails as well.
        QVERIFY(!history.startTest(sampleStart()));
        QVERIFY(!history.recordAnswer(1, sampleAnswer(1)));
        QVERIFY(!history.finishTest(1, {at(19, 0, 0), 0, 0, 0, 0.0, {}, 0.0}));
    }
    QCOMPARE(contents(m_path), before);
    // No -wal file appears, so the refused open left nothing beside the file.
    QVERIFY(!QFile::exists(m_path + "-wal"));
}

void tst_AnswerHistory::filesAreTheUsersAlone_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("madeOpenToAll"); // by an earlier program, before the modes were kept

    QTest::newRow("new history") << "ZizodAved/history.sqlite" << false;
    QTest::newRow("folders missing above it") << "a/b/ZizodAved/history.sqlite" << false;
    QTest::newRow("history readable by all") << "ZizodAved/history.sqlite" << true;
}

void tst_AnswerHistory::filesAreTheUsersAlone()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, madeOpenToAll);
    m_path = m_dir->filePath(relativePath);
    // The usual mask, which gives others read access to what is made without a mode of its own.
    const mode_t mask = ::umask(022);
    const auto restoreMask = qScopeGuard([mask] { ::umask(mask); });
    // st_mode & 07777 keeps the permission bits, written in octal, so 0600 reads as "600".
    const auto mode = [](const QString &path) {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0
                   ? QString::number(status.st_mode & 07777, 8)
                   : QStringLiteral("missing");
    };
    const QString folder = QFileInfo(m_path).path();

    // A copy that keeps it open, so that its write-ahead log and shared memory files stay.
    std::unique_ptr<AnswerHistory> earlier;
    if (madeOpenToAll) {
        earlier = std::make_unique<AnswerHistory>(m_path);
        QVERIFY2(earlier->open(), qPrintable(earlier->errorString()));
        QVERIFY(earlier->startTest(sampleStart()));
        // The folder is set to 0755 and the file, its -wal and its -shm to 0644, as an earlier
        // program might have left them; the copy still open keeps -wal and -shm there.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        for (const QString &suffix : {"", "-wal", "-shm"})
            QVERIFY(::chmod(QFile::encodeName(m_path + suffix).constData(), 0644) == 0);
    }

    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    const std::optional<qint64> test = history.startTest(sampleStart());
    QVERIFY(test);
    QVERIFY(history.recordAnswer(*test, sampleAnswer(1)));

    // The folder ends up as 700, and the file and both companions as 600.
    QCOMPARE(mode(folder), QStringLiteral("700"));
    for (const QString &suffix : {"", "-wal", "-shm"})
        QCOMPARE(mode(m_path + suffix), QStringLiteral("600"));
    // The folders made above it are the user's alone as well; the one that was there is not
    // changed.
    for (QString above = QFileInfo(folder).path(); above != m_dir->path();
         above = QFileInfo(above).path())
        QCOMPARE(mode(above), QStringLiteral("700"));
    // The loop stops below m_dir; for a/b/ZizodAved it checks a/b and then a.
    QCOMPARE(mode(m_dir->path()), QStringLiteral("700")); // as QTemporaryDir makes it
}

void tst_AnswerHistory::unusablePlacesFailCleanly_data()
{
    QTest::addColumn<QString>("obstacle");

    QTest::newRow("a file where the folder goes") << "file as folder";
    QTest::newRow("a folder where the file goes") << "folder as file";
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("read-only database") << "read-only database";
}

void tst_AnswerHistory::unusablePlacesFailCleanly()
{
    QFETCH(QString, obstacle);
    const QString folder = QFileInfo(m_path).path();
    std::unique_ptr<ReadOnlyPlace> readOnly;
    if (obstacle == "file as folder") {
        // Opening a QFile for writing makes an empty file where the folder should be.
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (obstacle == "folder as file") {
        QVERIFY(QDir().mkpath(m_path));
    } else if (obstacle == "read-only folder") {
        QVERIFY(QDir().mkpath(folder));
        readOnly = std::make_unique<ReadOnlyPlace>(folder);
    } else {
        {
            // A real history is written first, so the read-only database is a valid file the
            // writer could otherwise open.
            AnswerHistory writer(m_path);
            QVERIFY(writer.open());
            QVERIFY(writer.startTest(sampleStart()));
        }
        readOnly = std::make_unique<ReadOnlyPlace>(m_path);
    }
    // If neither permissions nor a read-only mount took effect, the case cannot be set up on this
    // machine.
    if (readOnly && !readOnly->ok())
        QSKIP("This machine cannot make a place read-only for this user.");
    // For the cases where the file was never made, this is "<missing>" and must stay so.
    const QByteArray before = contents(m_path);

    AnswerHistory history(m_path);
    QVERIFY(!history.open());
    QVERIFY2(history.errorString().contains(m_path), qPrintable(history.errorString()));
    QVERIFY(!history.startTest(sampleStart()));
    QVERIFY(!history.recordAnswer(1, sampleAnswer(1)));
    QCOMPARE(contents(m_path), before);
}

void tst_AnswerHistory::recordsNeedAnOpenUnfinishedTest()
{
    AnswerHistory history(m_path);
    // Before open, startTest fails with the path in its message and no file is made.
    QVERIFY(!history.startTest(sampleStart()));
    QVERIFY2(history.errorString().contains(m_path), qPrintable(history.errorString()));
    QVERIFY(!history.recordAnswer(1, sampleAnswer(1)));
    QVERIFY(!QFile::exists(m_path));

    QVERIFY2(history.open(), qPrintable(history.errorString()));
    const std::optional<qint64> test = history.startTest(sampleStart());
    QVERIFY(test);
    // An id one past the started test belongs to no test, so the answer is refused.
    QVERIFY(!history.recordAnswer(*test + 1, sampleAnswer(1)));
    QVERIFY(!history.errorString().isEmpty());
    QVERIFY(!history.finishTest(*test + 1, {at(19, 0, 0), 0, 0, 0, 0.0, {}, 0.0}));
    QVERIFY(history.finishTest(*test, {at(19, 0, 0), 20, 20, 0, 100.0, {}, 1.0}));
    // A second finish is refused, and the first end's 20 answered and 20 right stay in test_ends.
    QVERIFY(!history.finishTest(*test, {at(19, 5, 0), 3, 1, 2, 33.3, {}, 2.0}));
    QVERIFY2(history.errorString().contains("no unfinished test"),
             qPrintable(history.errorString()));

    FileReader file(m_path);
    QCOMPARE(file.value("SELECT count(*) FROM answers"), "0");
    QCOMPARE(file.rows("SELECT problems_answered, right_count FROM test_ends"),
             QList<QStringList>({{"20", "20"}}));
}

void tst_AnswerHistory::recordsNeedTheirTimes()
{
    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    TestStarted start = sampleStart();
    start.startedAt = QDateTime();
    // A start without a valid time is refused with a message.
    QVERIFY(!history.startTest(start));
    QVERIFY(!history.errorString().isEmpty());

    const std::optional<qint64> test = history.startTest(sampleStart());
    QVERIFY(test);
    AnswerJudged unshown = sampleAnswer(1);
    unshown.shownAt = QDateTime();
    QVERIFY(!history.recordAnswer(*test, unshown));
    AnswerJudged unchecked = sampleAnswer(1);
    unchecked.checkedAt = QDateTime();
    QVERIFY(!history.recordAnswer(*test, unchecked));
    // A missing shown, checked or end time is refused, so the file keeps just the one test and no
    // answers or end.
    QVERIFY(!history.finishTest(*test, {QDateTime(), 0, 0, 0, 0.0, {}, 0.0}));

    FileReader file(m_path);
    QCOMPARE(file.rows("SELECT id FROM tests"), QList<QStringList>({{QString::number(*test)}}));
    QCOMPARE(file.value("SELECT count(*) FROM test_ends"), "0");
    QCOMPARE(file.value("SELECT count(*) FROM answers"), "0");
}

void tst_AnswerHistory::lockHeldPastTheTimeoutFails()
{
    // The second constructor argument sets how long this writer waits, so the lock below makes
    // calls fail quickly instead of waiting for it.
    AnswerHistory history(m_path, 100);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    const std::optional<qint64> test = history.startTest(sampleStart());
    QVERIFY(test);

    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
    other.setDatabaseName(m_path);
    QVERIFY(other.open());
    QSqlQuery lock(other);
    // The other connection takes the write lock and holds it until the rollback.
    QVERIFY(lock.exec("BEGIN IMMEDIATE"));

    QVERIFY(!history.recordAnswer(*test, sampleAnswer(1)));
    QVERIFY2(history.errorString().contains(m_path), qPrintable(history.errorString()));
    AnswerHistory late(m_path, 100);
    // A writer opened while the lock is held also fails.
    QVERIFY(!late.open());

    QVERIFY(lock.exec("ROLLBACK"));
    // Once the lock is released, both the old writer and the late one work.
    QVERIFY2(history.recordAnswer(*test, sampleAnswer(2)), qPrintable(history.errorString()));
    QVERIFY2(late.open(), qPrintable(late.errorString()));
    lock = QSqlQuery();
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("other");

    FileReader file(m_path);
    // Only answer 2 was written; answer 1 was refused while the lock was held.
    QCOMPARE(file.rows("SELECT problem_number FROM answers"), QList<QStringList>({{"2"}}));
}

void tst_AnswerHistory::fullDiskFailsCleanly()
{
    std::unique_ptr<QProcess> child = startChild("fill", m_path);
    QVERIFY(child->waitForFinished(60000));
    const QByteArray output = child->readAllStandardOutput();
    const QString errors = QString::fromLocal8Bit(child->readAllStandardError());
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QVERIFY2(child->exitCode() == 0, qPrintable(errors));
    // The child's final error must name the file.
    QVERIFY2(errors.contains(m_path), qPrintable(errors));
    const qint64 committed = lastReported(output, "committed");
    QVERIFY(committed > 0);

    {
        FileReader file(m_path);
        QCOMPARE(file.value("PRAGMA integrity_check"), "ok");
        // The count is exact: every reported answer is there, and the refused one left nothing.
        QCOMPARE(file.value("SELECT count(*) FROM answers"), QString::number(committed));
    }
    // With room again the same file takes records.
    AnswerHistory history(m_path);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    // The test id comes from the child's own output, so the parent can carry on with the same
    // test.
    const qint64 test = lastReported(output, "test");
    QVERIFY(history.recordAnswer(test, sampleAnswer(int(committed) + 1)));
    QVERIFY(history.finishTest(test, {at(19, 0, 0), 1, 1, 0, 100.0, {}, 1.0}));
}

void tst_AnswerHistory::twoCopiesLoseNothing()
{
    // Both start on a file that does not exist yet, so they also race to make the schema.
    std::unique_ptr<QProcess> first = startChild("record", m_path);
    std::unique_ptr<QProcess> second = startChild("record", m_path);
    for (QProcess *child : {first.get(), second.get()}) {
        QVERIFY(child->waitForFinished(120000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        // A non-zero exit prints the child's error output as the failure message.
        QVERIFY2(child->exitCode() == 0, child->readAllStandardError().constData());
    }
    FileReader file(m_path);
    // Each test holds exactly 250 answers numbered 1 to 250, none lost or doubled.
    QCOMPARE(file.rows("SELECT count(*), count(DISTINCT problem_number), min(problem_number), "
                       "max(problem_number) FROM answers GROUP BY test_id"),
             QList<QStringList>({{"250", "250", "1", "250"}, {"250", "250", "1", "250"}}));
    QCOMPARE(file.value("SELECT count(*) FROM test_ends WHERE problems_answered = 250"), "2");
}

void tst_AnswerHistory::killLosesNothingCommitted()
{
    // The seed goes into each failure message, so a failing sequence of targets can be repeated.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    for (int round = 1; round <= 12; ++round) {
        // Each round kills a new child after a random 1 to 199 reported commits.
        const qint64 target = random.bounded(1, 200);
        std::unique_ptr<QProcess> child = startChild("loop", m_path);
        QByteArray output;
        const QDeadlineTimer deadline(30000);
        // Reads until the target is reached, 30 seconds pass, or the child has stopped on its own.
        while (lastReported(output, "committed") < target && !deadline.hasExpired() &&
               child->state() != QProcess::NotRunning) {
            child->waitForReadyRead(1000);
            output += child->readAllStandardOutput();
        }
        // QProcess::kill sends SIGKILL on Unix, so the child cannot finish its current step.
        child->kill();
        QVERIFY(child->waitForFinished(30000));
        output += child->readAllStandardOutput();
        const QString context = QStringLiteral("seed %1, round %2, target %3: %4")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(target)
                                    .arg(QString::fromLocal8Bit(child->readAllStandardError()));
        QVERIFY2(child->exitStatus() == QProcess::CrashExit, qPrintable(context));

        const qint64 test = lastReported(output, "test");
        const qint64 committed = lastReported(output, "committed");
        // Falling short of the target means the child stopped early; the context shows its error
        // output.
        QVERIFY2(committed >= target, qPrintable(context));
        FileReader file(m_path);
        QCOMPARE(file.value("PRAGMA integrity_check"), "ok");
        // Every answer it reported is there; at most one more committed before it could say so.
        const qint64 stored =
            file.value(QStringLiteral("SELECT count(*) FROM answers WHERE test_id = %1").arg(test))
                .toLongLong();
        QVERIFY2(
            stored >= committed && stored <= committed + 1,
            qPrintable(context + QStringLiteral(" stored %1 of %2").arg(stored).arg(committed)));
        // The killed test has no test_ends row, so it stays unfinished.
        QCOMPARE(
            file.value(QStringLiteral("SELECT count(*) FROM tests WHERE id = %1 AND NOT EXISTS "
                                      "(SELECT 1 FROM test_ends WHERE test_id = tests.id)")
                           .arg(test)),
            "1");
    }
}

QTEST_GUILESS_MAIN(tst_AnswerHistory)
#include "tst_answerhistory.moc"
