/*
 * Checks how practice problems draw their operands. RandomBetween turns one draw over a count of
 * values into a number in an inclusive 16-bit range. ProblemGenerator::draw reads a mode's ranges
 * from a SettingsStore and keeps drawing pairs until one fits the mode's rule. ScriptedRandom
 * hands out queued draws and records the count of values each draw asked for, so a test can check
 * both the result and how many draws were made. SystemRandom drives the statistical checks, and
 * init gives every test function a fresh settings file.
 */
#include "support/Fakes.h"

#include "platform/SystemRandom.h"
#include "practice/MathFuncs.h"
#include "practice/ProblemGenerator.h"
#include "settings/SettingsStore.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <set>

// Drawing operands: the ranges of each mode, every acceptable pair equally likely, and ranges
// from an edited settings file that must neither hang nor leave the 16-bit range.
class tst_ProblemGenerator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void randomBetween_data();
    void randomBetween();
    void randomBetweenIsUniform();
    void drawsAgainUntilThePairFits_data();
    void drawsAgainUntilThePairFits();
    void modeRules_data();
    void modeRules();
    void everyAcceptablePairEquallyLikely();
    void rangesAreReadForEveryProblem();
    void unknownModeDrawsNothing();
    void additionSums_data();
    void additionSums();
    void editedRangesStayInBounds_data();
    void editedRangesStayInBounds();

private:
    void store(const QString &key, const QString &value);
    // Keeps the temporary directory alive while m_store writes into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

// Qt Test calls this before each test function, so settings stored by one test never reach the
// next.
void tst_ProblemGenerator::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<SettingsStore>(m_dir->filePath("ZizodAved.ini"));
}

void tst_ProblemGenerator::store(const QString &key, const QString &value)
{
    // Ranges go into the "setup" group, which is where draw reads them.
    m_store->SaveSetting("setup", key, value);
}

void tst_ProblemGenerator::randomBetween_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<quint32>("draw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<quint32>("count"); // 0: no draw is made
    QTest::newRow("1..3 lowest") << 1 << 3 << 0u << 1 << 3u;
    QTest::newRow("1..3 highest") << 1 << 3 << 2u << 3 << 3u;
    // A single-value range returns that value without making a draw.
    QTest::newRow("0..0") << 0 << 0 << 0u << 0 << 0u;
    QTest::newRow("0..999") << 0 << 999 << 999u << 999 << 1000u;
    // A count of 65536 is one more than 16 bits can hold. Draw 65535 lands at -32768 + 65535 =
    // 32767.
    QTest::newRow("widest 16-bit range") << -32768 << 32767 << 65535u << 32767 << 65536u;
    // A reversed range returns low and makes no draw.
    QTest::newRow("high below low") << 5 << 2 << 0u << 5 << 0u;
}

void tst_ProblemGenerator::randomBetween()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(quint32, draw);
    QFETCH(int, expected);
    QFETCH(quint32, count);
    ScriptedRandom random;
    random.queue({draw});
    const qint16 l = qint16(low);
    const qint16 h = qint16(high);
    QCOMPARE(int(RandomBetween(random, l, h)), expected);
    // Expects one draw over high - low + 1 values, for example a count of 3 for 1..3, or no draw
    // at all when the row's count is 0.
    QCOMPARE(random.counts, count ? QList<quint32>{count} : QList<quint32>{});
}

void tst_ProblemGenerator::randomBetweenIsUniform()
{
    SystemRandom random;
    QMap<int, int> seen;
    const qint16 low = 1;
    const qint16 high = 3;
    // Three values drawn 3000 times should each come near 1000, with a standard deviation near 26,
    // so the 800..1200 window fails only on a real bias.
    for (int i = 0; i < 3000; ++i)
        ++seen[RandomBetween(random, low, high)];
    QCOMPARE(seen.keys(), (QList<int>{1, 2, 3}));
    for (int n : seen)
        QVERIFY2(n > 800 && n < 1200, qPrintable(QString::number(n)));
}

void tst_ProblemGenerator::drawsAgainUntilThePairFits_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<quint32>>("draws");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // drawsUsed counts single draws, two for each pair tried. In the addition row, 90 + 20 = 110
    // is over 100 and is dropped before 5 + 7.
    QTest::addColumn<int>("drawsUsed");
    // Defaults: addition 0..100, subtraction 100, multiplication 12, division 10.
    QTest::newRow("addition, sum too big then fits")
        << "Addition" << QList<quint32>{90, 20, 5, 7} << 5 << 7 << 4;
    // 3 - 4 would be negative, so 4 - 4 is taken.
    QTest::newRow("subtraction, negative then fits")
        << "Subtraction" << QList<quint32>{3, 4, 4, 4} << 4 << 4 << 4;
    // 0 × 12 fits on the first pair.
    QTest::newRow("multiplication, first draw")
        << "Multiplication" << QList<quint32>{0, 12} << 0 << 12 << 2;
    // Division draws from 1..10: a draw of n gives n + 1.
    QTest::newRow("division, remainder then smaller then fits")
        << "Division" << QList<quint32>{6, 1, 2, 5, 7, 3} << 8 << 4 << 6;
}

// Queues one draw per entry, and pending() being 0 shows that draw used every scripted draw. In
// the division row, 7 / 2 leaves a remainder, 3 / 6 has the first operand below the second, and 8
// / 4 fits.
void tst_ProblemGenerator::drawsAgainUntilThePairFits()
{
    QFETCH(QString, mode);
    QFETCH(QList<quint32>, draws);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, drawsUsed);
    ScriptedRandom random;
    for (quint32 d : draws)
        random.queue({d});
    const auto operands = ProblemGenerator::draw(mode, *m_store, random);
    QVERIFY(operands);
    QCOMPARE(int(operands->first), first);
    QCOMPARE(int(operands->second), second);
    QCOMPARE(random.counts.size(), drawsUsed);
    QCOMPARE(random.pending(), 0);
}

void tst_ProblemGenerator::modeRules_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("pairs"); // how many different pairs the rules allow
    // Sums of 9 give 10 pairs and sums of 10 give 11, so 21 in all.
    QTest::newRow("addition 9 to 10") << "Addition"
                                      << "AdditionLow"
                                      << "9" << 21;
    // Pairs with 5 >= a >= b >= 0 number 6 + 5 + 4 + 3 + 2 + 1 = 21.
    QTest::newRow("subtraction up to 5") << "Subtraction"
                                         << "SubtractionHigh"
                                         << "5" << 21;
    // Level 1 allows only the operands 0 and 1, so there are four pairs.
    QTest::newRow("multiplication level 1") << "Multiplication"
                                            << "MultiplicationLevel"
                                            << "1" << 4;
    // Only 1 / 1 is possible.
    QTest::newRow("division up to 1") << "Division"
                                      << "DivisionHigh"
                                      << "1" << 1;
    // Each divisor b from 1 to 10 has floor(10 / b) multiples up to 10: 10 + 5 + 3 + 2 + 2 + 1 + 1
    // + 1 + 1 + 1 = 27.
    QTest::newRow("division up to 10") << "Division"
                                       << "DivisionHigh"
                                       << "10" << 27;
}

void tst_ProblemGenerator::modeRules()
{
    QFETCH(QString, mode);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, pairs);
    store(key, value);
    // Addition needs both ends, and AdditionHigh 10 goes with the row's AdditionLow 9.
    if (mode == "Addition")
        store("AdditionHigh", "10");
    SystemRandom random;
    std::set<std::pair<int, int>> seen;
    // 4000 draws are expected to reach every allowed pair, so the size of the set should equal the
    // row's pair count.
    for (int i = 0; i < 4000; ++i) {
        const auto ops = ProblemGenerator::draw(mode, *m_store, random);
        QVERIFY(ops);
        const int a = ops->first;
        const int b = ops->second;
        if (mode == "Addition")
            QVERIFY2(a >= 0 && b >= 0 && a <= 10 && b <= 10 && (a + b == 9 || a + b == 10),
                     qPrintable(QString("%1 + %2").arg(a).arg(b)));
        else if (mode == "Subtraction")
            QVERIFY(a >= b && b >= 0 && a <= 5);
        else if (mode == "Multiplication")
            QVERIFY(a >= 0 && a <= 1 && b >= 0 && b <= 1);
        else
            QVERIFY2(b >= 1 && a >= b && a % b == 0 && a <= value.toInt(),
                     qPrintable(QString("%1 / %2").arg(a).arg(b)));
        seen.insert({a, b});
    }
    QCOMPARE(int(seen.size()), pairs);
    if (mode == "Division" && value == "10") {
        // Spot checks: a quotient of 10, a quotient of 2 and a divisor equal to its dividend must
        // all occur. A first operand below the second, or one that leaves a remainder, must never
        // occur.
        QVERIFY(seen.count({10, 1}) && seen.count({8, 4}) && seen.count({7, 7}));
        QVERIFY(!seen.count({3, 6}) && !seen.count({7, 2}));
    }
}

void tst_ProblemGenerator::everyAcceptablePairEquallyLikely()
{
    // Addition 9..10 has 21 pairs; drawn 21000 times each should come near 1000 (sd about 31).
    store("AdditionLow", "9");
    store("AdditionHigh", "10");
    SystemRandom random;
    QMap<std::pair<int, int>, int> counts;
    for (int i = 0; i < 21000; ++i) {
        const auto ops = ProblemGenerator::draw("Addition", *m_store, random);
        ++counts[{ops->first, ops->second}];
    }
    // All 21 pairs must appear, and each count must fall within roughly 6.5 standard deviations of
    // 1000.
    QCOMPARE(counts.size(), 21);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        QVERIFY2(
            it.value() > 800 && it.value() < 1200,
            qPrintable(
                QString("%1 + %2: %3").arg(it.key().first).arg(it.key().second).arg(it.value())));
}

void tst_ProblemGenerator::rangesAreReadForEveryProblem()
{
    ScriptedRandom random;
    store("MultiplicationLevel", "5");
    ProblemGenerator::draw("Multiplication", *m_store, random);
    store("MultiplicationLevel", "12abc");
    ProblemGenerator::draw("Multiplication", *m_store, random);
    // Level 5 gives 6 values per operand and 12abc gives 13. Four counts show the level is read
    // again for the second problem, and that each problem used exactly one pair of draws.
    QCOMPARE(random.counts, (QList<quint32>{6, 6, 13, 13}));
}

void tst_ProblemGenerator::unknownModeDrawsNothing()
{
    ScriptedRandom random;
    // Modes match by exact, case-sensitive name. An unknown or empty mode gives an empty result
    // and makes no draw.
    QVERIFY(!ProblemGenerator::draw("addition", *m_store, random));
    QVERIFY(!ProblemGenerator::draw("", *m_store, random));
    QVERIFY(random.counts.isEmpty());
}

void tst_ProblemGenerator::additionSums_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("largest");
    QTest::newRow("defaults") << 0.0 << 100.0 << 0 << 100;
    // Fractional ends round inward: 2.5 up to 3 and 7.5 down to 7.
    QTest::newRow("fractional ends") << 2.5 << 7.5 << 3 << 7;
    // When no whole sum lies between the ends, the nearest whole number is used: 10.2..10.4 gives
    // 10 and 10.6..10.8 gives 11.
    QTest::newRow("no whole sum, nearest below") << 10.2 << 10.4 << 10 << 10;
    QTest::newRow("no whole sum, nearest above") << 10.6 << 10.8 << 11 << 11;
    // Reversed ends are swapped.
    QTest::newRow("wrong way round") << 50.0 << 20.0 << 20 << 50;
    QTest::newRow("equal") << 50.0 << 50.0 << 50 << 50;
    // Sums are kept within 0..999, so -5..-1 gives 0 at both ends and 5000..1e300 gives 999 at
    // both ends.
    QTest::newRow("negative") << -5.0 << -1.0 << 0 << 0;
    QTest::newRow("huge") << 5000.0 << 1e300 << 999 << 999;
    QTest::newRow("hardest accepted") << 998.0 << 999.0 << 998 << 999;
}

void tst_ProblemGenerator::additionSums()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, smallest);
    QFETCH(int, largest);
    const SumRange sums = FactRanges::additionSums(low, high);
    QCOMPARE(sums.smallest, smallest);
    QCOMPARE(sums.largest, largest);
}

void tst_ProblemGenerator::editedRangesStayInBounds_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The bound every drawn operand must keep once the edited value has been limited.
    QTest::addColumn<int>("largestOperand");
    QTest::newRow("addition 10.2 to 10.4") << "Addition"
                                           << "AdditionHigh"
                                           << "10.4" << 10;
    QTest::newRow("addition huge") << "Addition"
                                   << "AdditionHigh" << QString(400, u'9') << 999;
    QTest::newRow("addition negative") << "Addition"
                                       << "AdditionHigh"
                                       << "-40000" << 0;
    QTest::newRow("subtraction huge") << "Subtraction"
                                      << "SubtractionHigh"
                                      << "40000" << 999;
    QTest::newRow("subtraction negative") << "Subtraction"
                                          << "SubtractionHigh"
                                          << "-7" << 1;
    QTest::newRow("multiplication huge") << "Multiplication"
                                         << "MultiplicationLevel"
                                         << "1000" << 30;
    QTest::newRow("multiplication negative") << "Multiplication"
                                             << "MultiplicationLevel"
                                             << "-3" << 1;
    QTest::newRow("division zero") << "Division"
                                   << "DivisionHigh"
                                   << "0" << 1;
    // 1e9 keeps division operands at 1.
    QTest::newRow("division huge") << "Division"
                                   << "DivisionHigh"
                                   << "1e9" << 1;
    // 32768, one past the 16-bit maximum, is limited to 999.
    QTest::newRow("division 32768") << "Division"
                                    << "DivisionHigh"
                                    << "32768" << 999;
}

void tst_ProblemGenerator::editedRangesStayInBounds()
{
    QFETCH(QString, mode);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, largestOperand);
    store(key, value);
    // With AdditionLow 10.2 the only whole sum is 10, which the loop checks.
    if (value == "10.4")
        store("AdditionLow", "10.2");
    SystemRandom random;
    for (int i = 0; i < 2000; ++i) {
        const auto ops = ProblemGenerator::draw(mode, *m_store, random);
        QVERIFY(ops);
        QVERIFY(ops->first >= 0 && ops->second >= 0);
        QVERIFY(ops->first <= largestOperand && ops->second <= largestOperand);
        if (mode == "Addition" && value == "10.4")
            QCOMPARE(ops->first + ops->second, 10);
    }
    // The operands are drawn from the whole of the limited range, not from less.
    ScriptedRandom scripted;
    // Division draws from 1 up, so its highest draw is one below the largest operand.
    scripted.queue({quint32(mode == "Division" ? largestOperand - 1 : largestOperand), 0});
    // A second draw of 0 keeps the pair acceptable in every mode. It gives a zero second operand
    // for addition, subtraction and multiplication, and a divisor of 1 for division, so no further
    // draw is needed.
    const auto ops = ProblemGenerator::draw(mode, *m_store, scripted);
    QCOMPARE(int(ops->first), largestOperand);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(tst_ProblemGenerator)
#include "tst_problemgenerator.moc"
