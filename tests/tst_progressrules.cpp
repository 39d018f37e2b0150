/*
 * Checks the pure rules behind the progress view with no window: how the last tries of a fact give
 * a fluency state, how an answer record maps to a grid key, medians, how stored tests and their
 * answers become table rows and trend points, where reporting periods start, and how CSV fields
 * are quoted. Two helpers build the input. tries turns a short script into FactTry records. answer
 * fills an AnswerRecord whose typed text is the expected value, or one more when the answer is
 * wrong. Each data function feeds its rows to its test by column name.
 */
#include "domain/Fluency.h"
#include "progress/ChildProgress.h"
#include "progress/CsvWriter.h"
#include "progress/DisplayText.h"
#include "progress/FactGrid.h"
#include "progress/Period.h"

#include <QTest>
#include <QTimeZone>

#include <limits>

// Lets QTest data columns hold these enums.
Q_DECLARE_METATYPE(FactState)
Q_DECLARE_METATYPE(Mode)

namespace {

// "R2.1" is a right try in 2.1 s, "W4" a wrong one in 4 s; oldest first.
QList<FactTry> tries(const QString &script)
{
    // Each word's first letter picks right or wrong; any letter other than R counts as wrong. The
    // rest is seconds. An empty script gives an empty list.
    QList<FactTry> result;
    // Skipping empty parts lets extra spaces in a script do no harm.
    for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        FactTry attempt;
        attempt.right = word.startsWith(QLatin1Char('R'));
        // Rounding to whole milliseconds keeps 2.1 s at exactly 2100 and 3.001 s at 3001, beyond
        // the reach of floating-point error.
        attempt.responseMs = qRound64(word.mid(1).toDouble() * 1000.0);
        result.append(attempt);
    }
    return result;
}

AnswerRecord answer(const QString &a, const QString &sign, const QString &b, double expected,
                    bool correct = true, qint64 responseMs = 1000, qint64 checkedMs = 0)
{
    AnswerRecord record;
    record.operand1 = a;
    record.sign = sign;
    record.operand2 = b;
    record.expected = expected;
    record.correct = correct;
    record.responseMs = responseMs;
    record.checkedMs = checkedMs;
    // A wrong record types expected + 1, so a wrong 3 × 4 shows "typed 13" in the tooltip.
    record.typed = QString::number(correct ? expected : expected + 1);
    return record;
}

} // namespace

// The pure rules of the progress program: fluency, fact keys, medians, periods and CSV fields.
class tst_ProgressRules : public QObject
{
    Q_OBJECT
private slots:
    void fluency_data();
    void fluency();
    void factKey_data();
    void factKey();
    void factGridKeepsLastTries();
    void median_data();
    void median();
    void unfinishedTestCountsItsAnswers();
    void rowsAgreeWithTheirAnswers_data();
    void rowsAgreeWithTheirAnswers();
    void periodStart_data();
    void periodStart();
    void periodKeys();
    void csvField_data();
    void csvField();
};

void tst_ProgressRules::fluency_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<FactState>("state");

    QTest::newRow("no tries") << "" << FactState::NotYetMet;
    QTest::newRow("one quick right") << "R1" << FactState::Learning;
    QTest::newRow("one wrong") << "W1" << FactState::NeedsPractice;
    QTest::newRow("two quick rights") << "R1 R2" << FactState::Fluent;
    // Quick means at most 3000 ms: R3 is 3000 ms and counts, while R3.001 is 3001 ms and does not.
    QTest::newRow("exactly 3 s counts as quick") << "R3 R3" << FactState::Fluent;
    QTest::newRow("3.001 s is too slow") << "R3 R3.001" << FactState::Learning;
    QTest::newRow("slow rights only learn") << "R5 R6 R7" << FactState::Learning;
    // A slow right between two quick ones does not stop the fact from being fluent.
    QTest::newRow("quick, slow, quick") << "R1 R9 R2" << FactState::Fluent;
    QTest::newRow("one slip after two quick") << "R1 R2 W1" << FactState::Fluent;
    QTest::newRow("quick wrong does not count") << "W1 R1 W1" << FactState::NeedsPractice;
    QTest::newRow("wrong last, one quick") << "R9 R1 W1" << FactState::NeedsPractice;
    // Only the last three tries count here: W1 W1 R1 keeps one quick right, so the fact is
    // learning, not fluent.
    QTest::newRow("old quick rights fall out") << "R1 R1 W1 W1 R1" << FactState::Learning;
    // The last three are R1 W1 R1: two quick rights are enough despite the wrong between them.
    QTest::newRow("recovered in the last three") << "W1 W1 R1 W1 R1" << FactState::Fluent;
    // The last try is right but slow, so a run of wrongs before it gives learning rather than
    // needs practice.
    QTest::newRow("right after wrongs") << "W1 W1 R8" << FactState::Learning;
}

void tst_ProgressRules::fluency()
{
    QFETCH(QString, script);
    QFETCH(FactState, state);
    QCOMPARE(Fluency::stateOf(tries(script)), state);
}

void tst_ProgressRules::factKey_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Mode>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    // For addition and multiplication the key is the two operands as they stand, and the text
    // swaps the sign for its typeset symbol.
    QTest::newRow("addition") << "7"
                              << "+"
                              << "8" << 15.0 << true << Mode::Addition << 7 << 8 << "7 + 8";
    QTest::newRow("subtraction: from, subtracted")
        << "12"
        << "-"
        << "5" << 7.0 << true << Mode::Subtraction << 12 << 5 << "12 − 5";
    QTest::newRow("multiplication")
        << "30"
        << "X"
        << "29" << 870.0 << true << Mode::Multiplication << 30 << 29 << "30 × 29";
    // Division keys on divisor and quotient: 56 / 7 expecting 8 gives row 7, column 8.
    QTest::newRow("division: divisor, quotient")
        << "56"
        << "/"
        << "7" << 8.0 << true << Mode::Division << 7 << 8 << "56 ÷ 7";
    QTest::newRow("division by one") << "9"
                                     << "/"
                                     << "1" << 9.0 << true << Mode::Division << 1 << 9 << "9 ÷ 1";
    QTest::newRow("zero operands") << "0"
                                   << "+"
                                   << "0" << 0.0 << true << Mode::Addition << 0 << 0 << "0 + 0";
    // Blanks around the numbers are dropped before parsing.
    QTest::newRow("blanks around a caption")
        << " 4"
        << "X"
        << "3 " << 12.0 << true << Mode::Multiplication << 4 << 3 << "4 × 3";
    QTest::newRow("lower-case x is no sign")
        << "4"
        << "x"
        << "3" << 12.0 << false << Mode::Addition << 0 << 0 << "";
    QTest::newRow("empty sign") << "4"
                                << ""
                                << "3" << 0.0 << false << Mode::Addition << 0 << 0 << "";
    QTest::newRow("operand not a number") << "four"
                                          << "+"
                                          << "3" << 7.0 << false << Mode::Addition << 0 << 0 << "";
    // 7 / 2 would need a quotient of 3.5, which is not a whole-number cell, so no key results.
    QTest::newRow("fractional quotient") << "7"
                                         << "/"
                                         << "2" << 3.5 << false << Mode::Division << 0 << 0 << "";
}

void tst_ProgressRules::factKey()
{
    QFETCH(QString, first);
    QFETCH(QString, sign);
    QFETCH(QString, second);
    QFETCH(double, expected);
    QFETCH(bool, valid);

    const std::optional<Fact> key = FactGrid::keyOf(answer(first, sign, second, expected));
    QCOMPARE(key.has_value(), valid);
    // Invalid rows end here, so their kind, row, column and text columns are never fetched.
    if (!valid)
        return;
    QFETCH(Mode, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QCOMPARE(key->mode, kind);
    QCOMPARE(key->first, row);
    QCOMPARE(key->second, column);
    // The text is rebuilt from the key alone: division row 7, column 8 gives "56 ÷ 7", the
    // dividend being 7 × 8.
    QCOMPARE(FactGrid(kind).factText(row, column), text);
}

void tst_ProgressRules::factGridKeepsLastTries()
{
    // 7 × 8 tried five times: wrong, wrong, then three quick rights; 3 × 4 once, wrong. Both
    // 2 × 4 and 7 × 3 were never met but lie on the rows and columns met.
    const QList<AnswerRecord> answers{
        answer("7", "X", "8", 56, false, 9000, 1), answer("7", "X", "8", 56, false, 8000, 2),
        answer("3", "X", "4", 12, false, 4000, 3), answer("7", "X", "8", 56, true, 2100, 4),
        answer("7", "X", "8", 56, true, 1800, 5),  answer("7", "X", "8", 56, true, 2500, 6),
        answer("9", "/", "3", 3, true, 5000, 7)};
    // Answers split into one grid per mode met, multiplication first in this case.
    const QList<FactGrid> grids = FactGrid::fromAnswers(answers);
    QCOMPARE(grids.size(), 2);
    const FactGrid &times = grids[0];
    QCOMPARE(times.kind(), Mode::Multiplication);
    // Rows and columns are the distinct operands met, sorted: 3 and 7, 4 and 8.
    QCOMPARE(times.rows(), (QList<int>{3, 7}));
    QCOMPARE(times.columns(), (QList<int>{4, 8}));
    // The last three tries of 7 × 8 are rights in 2.1, 1.8 and 2.5 s, all within 3 s, so the fact
    // is fluent. All five tries are counted and three are kept.
    QCOMPARE(times.cell(7, 8).state, FactState::Fluent);
    QCOMPARE(times.cell(7, 8).tries, 5);
    QCOMPARE(times.cell(7, 8).lastTries.size(), 3);
    QCOMPARE(times.cell(3, 4).state, FactState::NeedsPractice);
    // 7 × 4 lies on a row and a column that were met but was never tried; together with 3 × 8 it
    // makes the two not-yet-met cells.
    QCOMPARE(times.cell(7, 4).state, FactState::NotYetMet);
    QCOMPARE(times.count(FactState::Fluent), 1);
    QCOMPARE(times.count(FactState::NeedsPractice), 1);
    QCOMPARE(times.count(FactState::NotYetMet), 2);
    QCOMPARE(times.description(7, 8),
             QStringLiteral("7 × 8: fluent, last 3 tries: right 2.1 s, right 1.8 s, right 2.5 s"));
    QCOMPARE(times.description(3, 8), QStringLiteral("3 × 8: not yet met"));
    QVERIFY2(times.toolTip(7, 8).contains(QStringLiteral("5 tries, the last 3:")),
             qPrintable(times.toolTip(7, 8)));
    QVERIFY2(times.toolTip(3, 4).contains(QStringLiteral("wrong 4.0 s (typed 13)")),
             qPrintable(times.toolTip(3, 4)));

    const FactGrid &division = grids[1];
    QCOMPARE(division.kind(), Mode::Division);
    QCOMPARE(division.rows(), QList<int>{3});
    QCOMPARE(division.columns(), QList<int>{3});
    // 9 / 3 keys on divisor 3 and quotient 3. One right in 5 s is slow, so the fact is learning.
    QCOMPARE(division.description(3, 3),
             QStringLiteral("9 ÷ 3: learning, last 1 try: right 5.0 s"));
}

void tst_ProgressRules::median_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("median");

    QTest::newRow("one") << QList<double>{4.5} << 4.5;
    QTest::newRow("odd, unsorted") << QList<double>{9, 1, 5} << 5.0;
    // Sorted 1, 2, 3, 4; the middle two average to (2 + 3) / 2 = 2.5.
    QTest::newRow("even: mean of the middle two") << QList<double>{4, 1, 3, 2} << 2.5;
    QTest::newRow("outlier does not pull") << QList<double>{1, 2, 3, 600} << 2.5;
    // Sorted 0, 2, 2, 2, 9; the middle value is 2.
    QTest::newRow("repeated middle") << QList<double>{2, 2, 2, 9, 0} << 2.0;
}

void tst_ProgressRules::median()
{
    QFETCH(QList<double>, values);
    QFETCH(double, median);
    QCOMPARE(ChildProgress::median(values), std::optional<double>(median));
    // An empty list gives no median rather than zero.
    QVERIFY(!ChildProgress::median({}).has_value());
}

void tst_ProgressRules::unfinishedTestCountsItsAnswers()
{
    // Two tests: one finished (its stored counts say 2 answers, its one answer says 1: the
    // answer is what counts), one left in the middle with two answers, one right.
    ChildHistory history;
    TestRecord finished;
    finished.id = 1;
    finished.mode = QStringLiteral("Division");
    finished.finished = true;
    // The stored counts say two answers, but only answer c belongs to this test; its one right
    // answer still gives 100 %.
    finished.problemsPlanned = finished.problemsAnswered = 2;
    finished.right = 2;
    finished.percentage = 100.0;
    TestRecord open;
    open.id = 2;
    open.mode = QStringLiteral("Addition");
    open.startedMs = 10;
    open.problemsPlanned = 20;
    history.tests = {finished, open};
    AnswerRecord a = answer("1", "+", "1", 2, true, 1000, 20);
    a.testId = 2;
    AnswerRecord b = answer("1", "+", "2", 3, false, 3000, 30);
    b.testId = 2;
    AnswerRecord c = answer("4", "/", "2", 2, true, 2000, 5);
    c.testId = 1;
    // Answers are listed out of test order, with checked times 5, 20 and 30.
    history.answers = {c, a, b};

    const ChildProgress progress(history);
    QCOMPARE(progress.tests().size(), 2);
    const ChildProgress::TestRow &row = progress.tests()[1];
    QCOMPARE(row.answered, 2);
    QCOMPARE(row.right, 1);
    QCOMPARE(row.wrong, 1);
    // One right of two answers gives 50 %; the response times 1 s and 3 s have a median of 2 s.
    QCOMPARE(row.percentage, std::optional<double>(50.0));
    QCOMPARE(row.medianSeconds, std::optional<double>(2.0));
    QCOMPARE(progress.tests()[0].percentage, std::optional<double>(100.0));
    // Trends in mode order, the unfinished test's point among them.
    QCOMPARE(progress.trends().size(), 2);
    // Addition comes before Division even though the addition test is listed second among the
    // tests.
    QCOMPARE(progress.trends()[0].mode, QStringLiteral("Addition"));
    QCOMPARE(progress.trends()[0].points.size(), 1);
    QCOMPARE(progress.trends()[0].points[0].percentage, 50.0);
    QCOMPARE(progress.trends()[1].mode, QStringLiteral("Division"));
    QCOMPARE(progress.factGrids().size(), 2);
}

void tst_ProgressRules::rowsAgreeWithTheirAnswers_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("storedRight"); // what the practice program stored at the end
    QTest::addColumn<QString>("answers"); // problem number, then R or W, in the order checked
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("problems"); // the table's cells
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<bool>("restarted");

    // Two of three answers right gives 66.7 % from the answers, while the stored percentage would
    // be 100; a finished test shows only the count, without "of 5".
    QTest::newRow("finished, stored as answered") << true << 2 << "1R 2W 3R" << 2 << 1 << "3"
                                                  << "66.7 %" << false;
    // Setup saved in the middle counts the problems again from 1 and the right and wrong answers
    // from 0, so the stored counts are of the last stretch only.
    QTest::newRow("restarted by Setup")
        << true << 0 << "1R 2R 3W 1W 2R" << 3 << 2 << "5 (restarted)"
        << "60.0 %" << true;
    // Three answers of five planned, two right, gives "3 of 5" and 66.7 %.
    QTest::newRow("restarted, not finished")
        << false << 0 << "1W 2R 1R" << 2 << 1 << "3 of 5 (restarted)"
        << "66.7 %" << true;
    // No answers gives no percentage text and, below, no trend point.
    QTest::newRow("finished without answers") << true << 0 << "" << 0 << 0 << "no answers"
                                              << "" << false;
    QTest::newRow("not finished, without answers") << false << 0 << "" << 0 << 0 << "no answers"
                                                   << "" << false;
}

void tst_ProgressRules::rowsAgreeWithTheirAnswers()
{
    QFETCH(bool, finished);
    QFETCH(int, storedRight);
    QFETCH(QString, answers);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, problems);
    QFETCH(QString, percentage);
    QFETCH(bool, restarted);

    ChildHistory history;
    TestRecord test;
    test.id = 7;
    test.mode = QStringLiteral("Addition");
    test.problemsPlanned = 5;
    test.finished = finished;
    // Stored counts exist only for finished tests, and the expected row figures follow the
    // answers, not these counts.
    if (finished) {
        test.problemsAnswered = test.right = storedRight;
        test.percentage = storedRight > 0 ? 100.0 : 0.0;
        test.timeTaken = QStringLiteral("9 Second(s).");
    }
    history.tests = {test};
    qint64 checkedMs = 0;
    for (const QString &word : answers.split(u' ', Qt::SkipEmptyParts)) {
        // Every answer is 1 + 1 = 2, checked at 1, 2, 3 ms and so on in script order.
        AnswerRecord record = answer("1", "+", "1", 2, word.endsWith(u'R'), 1000, ++checkedMs);
        record.testId = test.id;
        // Dropping the last letter leaves the problem number: "3W" gives 3.
        record.problemNumber = word.chopped(1).toInt();
        history.answers.append(record);
    }

    const ChildProgress progress(history);
    QCOMPARE(progress.tests().size(), 1);
    const ChildProgress::TestRow &row = progress.tests()[0];
    QCOMPARE(row.right, right);
    QCOMPARE(row.wrong, wrong);
    QCOMPARE(row.answered, right + wrong);
    QCOMPARE(row.restarted, restarted);
    QCOMPARE(DisplayText::problems(row), problems);
    QCOMPARE(DisplayText::percent(row.percentage), percentage);
    // A test without answers has no point in the trends.
    QCOMPARE(progress.trends().size(), percentage.isEmpty() ? 0 : 1);
}

void tst_ProgressRules::periodStart_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("period");
    QTest::addColumn<QDateTime>("start");

    const QTimeZone berlin("Europe/Berlin");
    // A local time with no zone given, early in the evening.
    const QDateTime evening(QDate(2026, 12, 12), QTime(18, 20, 37));
    // Seven days means today plus six whole days before it, starting at midnight.
    QTest::newRow("7 days: six days back at midnight")
        << evening << int(Period::Last7Days) << QDateTime(QDate(2026, 12, 6), QTime(0, 0));
    // Thirty days reaches back 29 days, into the month before.
    QTest::newRow("30 days across a month")
        << evening << int(Period::Last30Days) << QDateTime(QDate(2026, 11, 13), QTime(0, 0));
    // One second into a day still reaches six days back, into the year before.
    QTest::newRow("just after midnight")
        << QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1)) << int(Period::Last7Days)
        << QDateTime(QDate(2026, 12, 26), QTime(0, 0));
    // The same instant given in another zone still counts local days, so the start matches the
    // first row.
    QTest::newRow("now given in another zone counts local days")
        << evening.toTimeZone(berlin) << int(Period::Last7Days)
        << QDateTime(QDate(2026, 12, 6), QTime(0, 0));
}

void tst_ProgressRules::periodStart()
{
    QFETCH(QDateTime, now);
    QFETCH(int, period);
    QFETCH(QDateTime, start);
    QCOMPARE(Periods::startMs(Period(period), now), start.toMSecsSinceEpoch());
    // All starts at the smallest qint64, so every timestamp falls on or after it.
    QCOMPARE(Periods::startMs(Period::All, now), std::numeric_limits<qint64>::min());
}

void tst_ProgressRules::periodKeys()
{
    for (Period period : Periods::all)
        QCOMPARE(Periods::fromKey(Periods::key(period), Period::All), period);
    // An unknown key or an empty one falls back to the given default.
    QCOMPARE(Periods::fromKey(QStringLiteral("fortnight"), Period::Last30Days), Period::Last30Days);
    QCOMPARE(Periods::fromKey(QString(), Period::Last7Days), Period::Last7Days);
}

void tst_ProgressRules::csvField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Fields without special characters are written as they stand.
    QTest::newRow("plain") << "Robin" << QByteArray("Robin");
    QTest::newRow("empty") << "" << QByteArray("");
    // A comma, a quote, LF or CR makes the field quoted, and quotes inside it are doubled.
    QTest::newRow("comma") << "Smith, Jo" << QByteArray("\"Smith, Jo\"");
    QTest::newRow("quote doubled") << "say \"hi\"" << QByteArray("\"say \"\"hi\"\"\"");
    QTest::newRow("line feed") << "a\nb" << QByteArray("\"a\nb\"");
    QTest::newRow("carriage return") << "a\rb" << QByteArray("\"a\rb\"");
    // Leading and trailing blanks are kept and do not by themselves cause quoting.
    QTest::newRow("blanks kept, not quoted") << " x " << QByteArray(" x ");
    // Text is written as UTF-8.
    QTest::newRow("UTF-8") << "Zoë ÷" << QByteArray("Zo\xc3\xab \xc3\xb7");
    QTest::newRow("phrase with period")
        << "2 Minute(s) and 5 Second(s)." << QByteArray("2 Minute(s) and 5 Second(s).");

    // Texts a spreadsheet would run as formulas keep a leading apostrophe, inside quotes.
    QTest::newRow("formula name")
        << "=HYPERLINK(\"http://example.invalid/\",\"Click\")"
        << QByteArray("\"'=HYPERLINK(\"\"http://example.invalid/\"\",\"\"Click\"\")\"");
    // A leading =, +, -, @, tab or CR gets an apostrophe in front, and the field is then quoted as
    // well.
    QTest::newRow("typed =1+") << "=1+" << QByteArray("\"'=1+\"");
    QTest::newRow("plus") << "+1+2" << QByteArray("\"'+1+2\"");
    QTest::newRow("minus with more") << "-2+3" << QByteArray("\"'-2+3\"");
    QTest::newRow("at") << "@SUM(A1)" << QByteArray("\"'@SUM(A1)\"");
    QTest::newRow("leading tab") << "\t=1" << QByteArray("\"'\t=1\"");
    QTest::newRow("leading carriage return") << "\r=1" << QByteArray("\"'\r=1\"");
    QTest::newRow("minus then letters") << "-abc" << QByteArray("\"'-abc\"");
    QTest::newRow("formula with a comma") << "=A1,B1" << QByteArray("\"'=A1,B1\"");
    // Values stay values: the sign column's signs and real negative numbers.
    QTest::newRow("sign +") << "+" << QByteArray("+");
    QTest::newRow("sign -") << "-" << QByteArray("-");
    QTest::newRow("negative number") << "-5" << QByteArray("-5");
    QTest::newRow("negative fraction") << "-0.25" << QByteArray("-0.25");
    QTest::newRow("equals inside") << "1=1" << QByteArray("1=1");
    // A leading blank stops the apostrophe rule; only the first character is looked at.
    QTest::newRow("blank then equals") << " =1" << QByteArray(" =1");
}

void tst_ProgressRules::csvField()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CsvWriter::field(text), bytes);

    // The header and each record end with CR LF, and fields are joined by commas.
    CsvWriter writer({QStringLiteral("A"), QStringLiteral("B")});
    writer.addRecord({text, QStringLiteral("z")});
    QCOMPARE(writer.bytes(), QByteArray("A,B\r\n") + bytes + ",z\r\n");
}

// No widgets are used, so the application object needs no GUI.
QTEST_GUILESS_MAIN(tst_ProgressRules)
#include "tst_progressrules.moc"
