/*
 * Checks the history reader against a small answer history. Most tests build the sample database
 * in a temporary folder, open a reader on it and compare what it returns for the children, for one
 * child's tests and answers, and for the query plans. Reads go through ChildProgress into the CSV
 * and HTML exports, so those tests also fix the exported text exactly. Some tests first damage the
 * file with SQL through the fixture, or let a second connection commit while the reader stays
 * open. A reader must open successfully before it is queried; after a failed open its queries
 * return nothing.
 */
#include "history/HistoryReader.h"
#include "history/HistorySchema.h"
#include "progress/ChildProgress.h"
#include "progress/ProgressExport.h"

#include "support/HistoryFixture.h"
#include "support/SampleHistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

// The smallest qint64 as a start time: no test can start before it, so passing it reads the whole
// history.
constexpr qint64 everything = std::numeric_limits<qint64>::min();

// A temporary folder holding the sample history.
struct SampleFile
{
    // Writes the sample while the folder is being made, so the file and its rows are there before
    // any reader in the test opens it.
    SampleFile()
    {
        // The fixture is local to the constructor body, so it goes out of scope before the test
        // opens its reader.
        HistoryFixture fixture(path());
        SampleHistory::write(fixture);
    }
    QString path() const { return folder.filePath(QStringLiteral("history.sqlite")); }
    // A QTemporaryDir removes itself and its contents when destroyed, so each test starts from a
    // fresh sample file.
    QTemporaryDir folder;
};

// Reads the child keyed robin from fromMs on, with the answer times included, and wraps the result
// in ChildProgress. If the read fails, it prints the reader's error and returns an empty
// ChildProgress, so the caller's count comparisons fail instead of dereferencing an empty
// optional.
ChildProgress robin(HistoryReader &reader, qint64 fromMs = everything)
{
    const std::optional<ChildHistory> history =
        reader.history(QStringLiteral("robin"), fromMs, HistoryReader::AnswerTimes::Included);
    if (!history)
        qWarning("no history: %s", qPrintable(reader.errorString()));
    return history ? ChildProgress(*history) : ChildProgress();
}

} // namespace

// Reading the answer history: children, a child's tests and answers, the states of a file that
// is missing or not a history, the query plans, and the CSV and report built from what is read.
class tst_HistoryReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void children();
    void childHistory();
    void period();
    void impossibleValuesAreLeftOut_data();
    void impossibleValuesAreLeftOut();
    void unreadable_data();
    void unreadable();
    void queriesRunOnIndexes_data();
    void queriesRunOnIndexes();
    void seesAnotherWritersCommits();
    void testsFollowingThePlanAreMarked();
    void testsCsv();
    void answersCsv();
    void reportHtml();
};

// Runs once before every other slot, so all the ISO times expected below end in that zone's
// offset.
void tst_HistoryReader::initTestCase()
{
    // ISO texts carry the local offset; a zone with one makes them show it.
    qputenv("TZ", "Europe/Berlin");
}

void tst_HistoryReader::children()
{
    SampleFile sample;
    HistoryReader reader(sample.path());
    QVERIFY2(reader.open(), qPrintable(reader.errorString()));
    // A file that opens is Ready; the unreadable cases below end in NoHistory or Failed instead.
    QCOMPARE(reader.state(), HistoryReader::State::Ready);
    const std::optional<QList<ChildEntry>> children = reader.children();
    QVERIFY(children);
    // " robin ", "Robin" and "ROBIN" are one child shown by the newest spelling; the empty name
    // is a child too.
    QCOMPARE(children->size(), 3);
    // The list is in ascending order here: the empty key comes first, then alex, then robin, and
    // each key is the trimmed, lower-cased name.
    QCOMPARE(children->at(0).name, QString());
    QCOMPARE(children->at(0).key, QString());
    QCOMPARE(children->at(1).name, QStringLiteral("Alex"));
    QCOMPARE(children->at(1).key, QStringLiteral("alex"));
    QCOMPARE(children->at(2).name, QStringLiteral("ROBIN"));
    QCOMPARE(children->at(2).key, QStringLiteral("robin"));
}

void tst_HistoryReader::childHistory()
{
    SampleFile sample;
    HistoryReader reader(sample.path());
    QVERIFY(reader.open());
    const std::optional<ChildHistory> history =
        reader.history(QStringLiteral("robin"), everything, HistoryReader::AnswerTimes::Included);
    QVERIFY(history);
    QCOMPARE(history->tests.size(), 3);
    // A test keeps the name as it was written for that test, while children() shows only the
    // newest spelling.
    QCOMPARE(history->tests[0].childName, QStringLiteral("robin"));
    QCOMPARE(history->tests[1].startedMs, SampleHistory::day(2));
    // The last test is the one with no end row: it is not finished, has no end time and keeps the
    // count it planned.
    const TestRecord &open = history->tests[2];
    QVERIFY(!open.finished);
    QCOMPARE(open.problemsPlanned, 20);
    QVERIFY(open.endedAt.isEmpty());
    const TestRecord &done = history->tests[1];
    QVERIFY(done.finished);
    QCOMPARE(done.right, 2);
    QCOMPARE(done.wrong, 1);
    // The time taken is the text as it was stored, not a number recomputed from the times.
    QCOMPARE(done.timeTaken, QStringLiteral("15 Second(s)."));

    // Answers in the order they were checked, across tests.
    QCOMPARE(history->answers.size(), 6);
    // Checks that the checked times strictly increase, which also rules out two answers at the
    // same millisecond.
    for (qsizetype i = 1; i < history->answers.size(); ++i)
        QVERIFY(history->answers[i - 1].checkedMs < history->answers[i].checkedMs);
    // The third answer is the wrong one. It was shown 6 s and checked 10 s after its test started,
    // so its response time is 10000 − 6000 = 4000 ms.
    const AnswerRecord &wrong = history->answers[2];
    QCOMPARE(wrong.operand1, QStringLiteral("3"));
    QCOMPARE(wrong.sign, QStringLiteral("X"));
    QCOMPARE(wrong.typed, QStringLiteral("13"));
    QCOMPARE(wrong.expected, 12.0);
    QVERIFY(!wrong.correct);
    QCOMPARE(wrong.responseMs, qint64(4000));
    QCOMPARE(wrong.checkedAt, QStringLiteral("2026-12-08T17:00:10+01:00"));
    QCOMPARE(wrong.shownAt, QStringLiteral("2026-12-08T17:00:06+01:00"));
    QCOMPARE(wrong.checkedMs, SampleHistory::day(2) + 10000);

    // The views read the same answers without the two texts.
    const std::optional<ChildHistory> brief = reader.history(QStringLiteral("robin"), everything);
    QVERIFY(brief);
    QCOMPARE(brief->answers.size(), history->answers.size());
    QCOMPARE(brief->answers[2].typed, QStringLiteral("13"));
    QCOMPARE(brief->answers[2].checkedMs, wrong.checkedMs);
    QCOMPARE(brief->answers[2].responseMs, wrong.responseMs);
    QVERIFY(brief->answers[2].checkedAt.isEmpty());
}

void tst_HistoryReader::impossibleValuesAreLeftOut_data()
{
    // Each row gives one SQL statement that damages the sample, and how many tests and answers the
    // reader must then leave out.
    QTest::addColumn<QString>("statement"); // that damages the sample
    QTest::addColumn<int>("testsLeftOut");
    QTest::addColumn<int>("answersLeftOut");

    // Robin's sample: 3 tests, 6 answers. The wrong answer "13" is in the test of day(2), which
    // has 3 answers; the unfinished test of day(1) has 2.
    const QString wrongAnswer = QStringLiteral("UPDATE answers SET %1 WHERE typed = '13'");
    // Each statement keeps a %1 for its row's assignment. day2End passes "%1" through as its own
    // first argument, so that placeholder is still there after the day's number fills %2.
    const QString day1Test = QStringLiteral("UPDATE tests SET %1 WHERE started_ms = ") +
                             QString::number(SampleHistory::day(1));
    // A test's end is a row of its own.
    const QString day2End = QStringLiteral("UPDATE test_ends SET %1 WHERE test_id = (SELECT id "
                                           "FROM tests WHERE started_ms = %2)")
                                .arg(QStringLiteral("%1"), QString::number(SampleHistory::day(2)));
    // A bad value in a single answer leaves out only that answer: no tests and one answer.
    QTest::newRow("negative response time")
        << wrongAnswer.arg("response_ms = -9223372036854775807") << 0 << 1;
    QTest::newRow("huge response time")
        << wrongAnswer.arg("response_ms = 9223372036854775807") << 0 << 1;
    QTest::newRow("response time of more than 30 days")
        << wrongAnswer.arg("response_ms = 2592000001") << 0 << 1;
    QTest::newRow("response time as a text") << wrongAnswer.arg("response_ms = 'slow'") << 0 << 1;
    QTest::newRow("problem number as a fraction")
        << wrongAnswer.arg("problem_number = 2.5") << 0 << 1;
    QTest::newRow("infinite expected answer") << wrongAnswer.arg("expected = 9e999") << 0 << 1;
    QTest::newRow("checked before 1970") << wrongAnswer.arg("checked_ms = -5") << 0 << 1;
    // A test left out takes its answers with it.
    QTest::newRow("right count beyond 32 bits")
        << day2End.arg("right_count = 4294967298") << 1 << 3;
    QTest::newRow("percentage as a text") << day2End.arg("percentage = 'lots'") << 1 << 3;
    QTest::newRow("ended in the year 300000")
        << day2End.arg("ended_ms = 9400000000000000") << 1 << 3;
    QTest::newRow("planned count beyond 16 bits")
        << day1Test.arg("problems_planned = 40000") << 1 << 2;
    // The largest qint64 as a start time is beyond HistoryLimits::latestMs, so the test is left
    // out.
    QTest::newRow("started at the end of time")
        << day1Test.arg("started_ms = 9223372036854775807") << 1 << 2;
}

void tst_HistoryReader::impossibleValuesAreLeftOut()
{
    QFETCH(QString, statement);
    QFETCH(int, testsLeftOut);
    QFETCH(int, answersLeftOut);

    // The damage is written and the fixture goes out of scope before the reader opens the file.
    SampleFile sample;
    {
        HistoryFixture fixture(sample.path());
        QVERIFY(fixture.exec(statement));
    }
    HistoryReader reader(sample.path());
    QVERIFY(reader.open());
    const std::optional<ChildHistory> history = reader.history(QStringLiteral("robin"), everything);
    QVERIFY(history);
    QCOMPARE(history->testsLeftOut, testsLeftOut);
    QCOMPARE(history->answersLeftOut, answersLeftOut);
    // The tests and answers that are kept, plus those left out, add up to the sample's 3 tests and
    // 6 answers.
    QCOMPARE(history->tests.size(), 3 - testsLeftOut);
    QCOMPARE(history->answers.size(), 6 - answersLeftOut);
    // What is kept is what the practice program can have written.
    const ChildProgress progress(*history);
    // Every row that ChildProgress builds from the kept data must have a start time, an answer
    // count and a median within the bounds checked here.
    for (const ChildProgress::TestRow &row : progress.tests()) {
        QVERIFY(row.test.startedMs >= 0 && row.test.startedMs <= HistoryLimits::latestMs);
        QVERIFY(row.answered >= 0 && row.answered <= HistoryLimits::largestCount);
        if (row.medianSeconds)
            QVERIFY(*row.medianSeconds >= 0 && *row.medianSeconds < 60);
    }
}

void tst_HistoryReader::period()
{
    SampleFile sample;
    HistoryReader reader(sample.path());
    QVERIFY(reader.open());
    // From day 2 on: the test of day 40 and its answer drop out, so 7 X 8 has two tries.
    const ChildProgress recent = robin(reader, SampleHistory::day(2));
    QCOMPARE(recent.tests().size(), 2);
    QCOMPARE(recent.answers().size(), 5);
    // Grid 1, cell 7 by 8, counts the tries for that fact that are left in this period.
    QCOMPARE(recent.factGrids()[1].cell(7, 8).tries, 2);
    // A start after every test: nothing, not a failure.
    const std::optional<ChildHistory> none =
        reader.history(QStringLiteral("robin"), SampleHistory::day(0) + 1);
    QVERIFY(none);
    QVERIFY(none->tests.isEmpty());
    QVERIFY(none->answers.isEmpty());
}

void tst_HistoryReader::unreadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("problem");

    // A missing file and an empty file both mean nothing has been recorded yet (NoHistory), not
    // that the file is broken.
    QTest::newRow("missing") << "missing" << int(HistoryReader::State::NoHistory)
                             << "No answers recorded yet.";
    QTest::newRow("empty file") << "empty" << int(HistoryReader::State::NoHistory)
                                << "No answers recorded yet.";
    QTest::newRow("not a database")
        << "text" << int(HistoryReader::State::Failed) << "cannot be read: file is not a database";
    // The expected message names the version that was found, one above HistorySchema::version.
    QTest::newRow("newer version")
        << "newer" << int(HistoryReader::State::Failed)
        << QStringLiteral("newer version of Bexo's Math (history version %1")
               .arg(HistorySchema::version + 1);
    QTest::newRow("a folder") << "folder" << int(HistoryReader::State::Failed)
                              << "cannot be read: it is a folder";
}

void tst_HistoryReader::unreadable()
{
    QFETCH(QString, kind);
    QFETCH(int, state);
    QFETCH(QString, problem);

    // For the missing case nothing is created at this path, so the reader finds no file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    QByteArray before;
    // Opening a file for writing creates it, so the empty case gets a zero-byte file and the text
    // case gets one line of text.
    if (kind == QLatin1String("empty") || kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("text"))
            file.write("Application Shutdown: not a history at all\r\n");
    } else if (kind == QLatin1String("newer")) {
        // The fixture makes a valid history, and then its user_version is set one above what the
        // reader supports.
        HistoryFixture fixture(path);
        QVERIFY(fixture.exec(
            QStringLiteral("PRAGMA user_version = %1").arg(HistorySchema::version + 1)));
    } else if (kind == QLatin1String("folder")) {
        // Makes a directory with the history file's name, so the path exists but is not a file.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("history.sqlite")));
    }
    // Records the bytes of any plain file before the reader opens it, so they can be compared
    // after the reader closes.
    if (QFileInfo(path).isFile()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        before = file.readAll();
    }

    HistoryReader reader(path);
    QVERIFY(!reader.open());
    QCOMPARE(int(reader.state()), state);
    QVERIFY2(reader.errorString().contains(problem), qPrintable(reader.errorString()));
    // Only Failed messages have to name the path; the NoHistory message is the same for every
    // file.
    if (state == int(HistoryReader::State::Failed))
        QVERIFY2(reader.errorString().contains(path), qPrintable(reader.errorString()));
    // After a failed open, both queries return no value, even for the empty child key.
    QVERIFY(!reader.children());
    QVERIFY(!reader.history(QString(), everything));
    reader.close();

    // Nothing was created or changed: the reader only reads.
    if (kind == QLatin1String("missing"))
        QVERIFY(!QFileInfo::exists(path));
    // The reader's open, its queries and its close must leave the file's bytes exactly as they
    // were.
    if (QFileInfo(path).isFile()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

void tst_HistoryReader::queriesRunOnIndexes_data()
{
    QTest::addColumn<int>("query");
    QTest::addColumn<QStringList>("indexes");

    // Each query must name these indexes in its plan; the answers query goes through both the
    // tests index and the answers index.
    QTest::newRow("children") << int(HistoryReader::Query::Children)
                              << QStringList{"tests_by_child"};
    QTest::newRow("tests") << int(HistoryReader::Query::Tests) << QStringList{"tests_by_child"};
    QTest::newRow("answers") << int(HistoryReader::Query::Answers)
                             << QStringList{"tests_by_child", "answers_by_test"};
}

void tst_HistoryReader::queriesRunOnIndexes()
{
    QFETCH(int, query);
    QFETCH(QStringList, indexes);

    SampleFile sample;
    {
        // The planner picks by the statistics; with them the small sample plans as a large
        // history would.
        HistoryFixture fixture(sample.path());
        // ANALYZE writes the statistics that SQLite's planner reads; the fixture is closed before
        // the reader opens the file.
        QVERIFY(fixture.exec(QStringLiteral("ANALYZE")));
    }
    HistoryReader reader(sample.path());
    QVERIFY(reader.open());
    // The plan steps are matched below against SQLite's query plan wording (SCAN, SEARCH, INDEX,
    // TEMP B-TREE).
    const QStringList plan = reader.queryPlan(HistoryReader::Query(query));
    const QString text = plan.join(QLatin1Char('\n'));
    QVERIFY2(!plan.isEmpty(), "no plan");
    for (const QString &step : plan) {
        // Every visit to a table goes through an index (a test's end through its test's id);
        // nothing is sorted in a temporary tree.
        if (step.startsWith(QLatin1String("SCAN ")))
            QVERIFY2(step == QLatin1String("SCAN keys"), qPrintable(text));
        // Any step that touches tests or answers, and any SEARCH, must go through an index or the
        // integer primary key.
        if (step.contains(QLatin1String(" tests")) || step.contains(QLatin1String(" answers")) ||
            step.startsWith(QLatin1String("SEARCH ")))
            QVERIFY2(step.contains(QLatin1String("INDEX")) ||
                         step.contains(QLatin1String("INTEGER PRIMARY KEY")),
                     qPrintable(text));
        // A TEMP B-TREE step means SQLite sorts or groups outside an index, which this check rules
        // out.
        QVERIFY2(!step.contains(QLatin1String("TEMP B-TREE")), qPrintable(text));
    }
    // The index names are looked for in the whole plan text, not in one particular step.
    for (const QString &index : indexes)
        QVERIFY2(text.contains(index), qPrintable(text));
}

void tst_HistoryReader::seesAnotherWritersCommits()
{
    SampleFile sample;
    HistoryReader reader(sample.path());
    QVERIFY(reader.open());
    // The data version seen before another connection writes; it is compared after the commit.
    const std::optional<qint64> before = reader.dataVersion();
    QVERIFY(before);
    QCOMPARE(robin(reader).answers().size(), 6);

    // A second connection on the same file, while the reader stays open.
    HistoryFixture writer(sample.path());
    // A right answer for 6 X 6, typed as 36 with an 800 ms response time and checked at day(0).
    const HistoryFixture::Answer answer =
        HistoryFixture::answer(QStringLiteral("6"), QStringLiteral("X"), QStringLiteral("6"), 36,
                               QStringLiteral("36"), 800, SampleHistory::day(0));
    // The new test starts 1000 ms before its answer is checked; a result above 0 means the write
    // succeeded.
    QVERIFY(writer.addFinishedTest(QStringLiteral("robin"), QStringLiteral("Multiplication"),
                                   SampleHistory::day(0) - 1000, {answer}) > 0);

    // The reader is not reopened: a changed data version and the new counts (7 answers, 4 tests)
    // show it sees the other connection's commit.
    QVERIFY(reader.dataVersion() != before);
    QCOMPARE(robin(reader).answers().size(), 7);
    QCOMPARE(robin(reader).tests().size(), 4);
}

void tst_HistoryReader::testsFollowingThePlanAreMarked()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    {
        HistoryFixture fixture(path);
        HistoryFixture::Test test;
        test.childName = QStringLiteral("Robin");
        test.mode = QStringLiteral("Multiplication");
        // Two tests for the same child: the second one, at 2000 ms, is marked as following the
        // review plan.
        test.startedMs = 1000;
        QVERIFY(fixture.addTest(test) > 0);
        test.startedMs = 2000;
        test.reviewPlan = true;
        QVERIFY(fixture.addTest(test) > 0);
    }
    {
        HistoryReader reader(path);
        QVERIFY2(reader.open(), qPrintable(reader.errorString()));
        // A start of 0 covers both tests, which start at 1000 and 2000 ms; the key robin finds the
        // child written as Robin.
        const std::optional<ChildHistory> history = reader.history(QStringLiteral("robin"), 0);
        QVERIFY(history);
        QCOMPARE(history->tests.size(), 2);
        QVERIFY(!history->tests[0].reviewPlan);
        QVERIFY(history->tests[1].reviewPlan);
    }
    // A file the practice program has not brought up to date yet reads as it is, without marks.
    {
        HistoryFixture fixture(path);
        // Brings the file back to history version 1; the reader must still open it and read both
        // tests, now without the mark.
        QVERIFY(fixture.downgradeToVersion1());
    }
    HistoryReader reader(path);
    QVERIFY2(reader.open(), qPrintable(reader.errorString()));
    const std::optional<ChildHistory> history = reader.history(QStringLiteral("robin"), 0);
    QVERIFY2(history, qPrintable(reader.errorString()));
    QCOMPARE(history->tests.size(), 2);
    QVERIFY(!history->tests[1].reviewPlan);
}

void tst_HistoryReader::testsCsv()
{
    SampleFile sample;
    HistoryReader reader(sample.path());
    QVERIFY(reader.open());
    // One row per test in start order, with CR LF line ends. Each row keeps the child's name as
    // spelled in that test. The percentage for 2 of 3 is 66.6666666666667. The unfinished test
    // leaves its end, time taken and seconds taken blank.
    QCOMPARE(ProgressExport::testsCsv(robin(reader)),
             QByteArray("Child,Started,Ended,Mode,Problems planned,Problems answered,Right,Wrong,"
                        "Percentage,Time taken,Seconds taken,Median seconds per answer\r\n"
                        "robin,2026-10-31T17:00:00+01:00,2026-10-31T17:00:05+01:00,"
                        "Multiplication,1,1,1,0,100,5 Second(s).,5,2.1\r\n"
                        "Robin,2026-12-08T17:00:00+01:00,2026-12-08T17:00:15+01:00,"
                        "Multiplication,3,3,2,1,66.6666666666667,15 Second(s).,15,2.5\r\n"
                        "ROBIN,2026-12-09T17:00:00+01:00,,Addition,20,2,1,1,50,,,3.5\r\n"));
}

void tst_HistoryReader::answersCsv()
{
    SampleFile sample;
    HistoryReader reader(sample.path());
    QVERIFY(reader.open());
    // Reading from day(1) keeps only the unfinished addition test. Each response time is the
    // checked time minus the shown time: 5 − 4 s gives 1000 ms and 10 − 4 s gives 6000 ms.
    const QByteArray csv = ProgressExport::answersCsv(robin(reader, SampleHistory::day(1)));
    QCOMPARE(csv, QByteArray("Child,Test started,Mode,Problem,First number,Sign,Second number,"
                             "Typed,Expected,Result,Shown,Checked,Response ms\r\n"
                             "ROBIN,2026-12-09T17:00:00+01:00,Addition,1,2,+,2,4,4,right,"
                             "2026-12-09T17:00:04+01:00,2026-12-09T17:00:05+01:00,1000\r\n"
                             "ROBIN,2026-12-09T17:00:00+01:00,Addition,2,2,+,3,6,5,wrong,"
                             "2026-12-09T17:00:04+01:00,2026-12-09T17:00:10+01:00,6000\r\n"));
}

void tst_HistoryReader::reportHtml()
{
    SampleFile sample;
    HistoryReader reader(sample.path());
    QVERIFY(reader.open());
    // The child's name contains a "<", which the report must write escaped as &lt;.
    const QString report = ProgressExport::reportHtml(QStringLiteral("ROBIN <3"),
                                                      QStringLiteral("All"), robin(reader));
    // Short cells are kept on one line, so a narrow column cannot break a word in two; texts
    // of several words wrap at their blanks.
    QVERIFY(
        report.contains(QStringLiteral("<td style=\"white-space: nowrap\">Multiplication</td>")));
    QVERIFY(report.contains(QStringLiteral("<td>2 of 20</td>")));
    // Takes out the nowrap style so the checks below can match plain <td> cells.
    const QString html = QString(report).remove(QStringLiteral(" style=\"white-space: nowrap\""));
    // The percentages follow from the counts: 3 right of 4 answers is 75.0 %, and 1 of 2 is 50.0
    // %.
    for (const char *expected :
         {"Bexo's Math Progress: ROBIN &lt;3", "Period: All",
          // Summary: multiplication has 2 tests, 4 answers, 3 right, 1 fluent, 0 learning,
          // 1 needing practice; addition 1 test with 2 answers, 1 right.
          "<td>Multiplication</td><td>2</td><td>4</td><td>3</td><td>75.0 %</td><td>2.3</td>"
          "<td>1</td><td>0</td><td>1</td>",
          "<td>Addition</td><td>1</td><td>2</td><td>1</td><td>50.0 %</td><td>3.5</td>"
          "<td>0</td><td>1</td><td>1</td>",
          "<td>2 of 20</td>", "<td>not finished</td>", "Rows: first number",
          "<td bgcolor=\"#8fd18f\" align=\"center\">\u2714</td>",
          "<td bgcolor=\"#f29a9a\" align=\"center\">\u2716</td>",
          "<td bgcolor=\"#ededed\" align=\"center\">\u00B7</td>", "Needs practice: wrong"}) {
        QVERIFY2(html.contains(QString::fromUtf8(expected)), expected);
    }
    // Robin never divided: no division grid.
    QVERIFY(!html.contains(QStringLiteral("Rows: divisor")));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the test runs without a GUI.
QTEST_GUILESS_MAIN(tst_HistoryReader)
#include "tst_historyreader.moc"
