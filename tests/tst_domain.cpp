/*
 * QTest cases cover the shared domain types: Fact::fromOperands turns a posed operand pair into a
 * fact, and division is stored as divisor and quotient; ChildKey trims a typed name for display
 * and lowercases it for the key; FactMemory folds a history of answers into try counts, a state
 * and steady-day marks; FactRanges decides which facts Setup's values allow and brings hand-edited
 * values back into range. rangesOf lets each ranges test supply only the keys it changes.
 */
#include "domain/ChildKey.h"
#include "domain/Fact.h"
#include "domain/FactMemory.h"
#include "domain/FactRanges.h"

#include <QTest>

#include <limits>

// Registering Mode and FactState as metatypes lets them serve as QTest column types and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(FactState)

namespace {

// Setup's values by key name; absent keys take the generator's defaults.
FactRanges rangesOf(const QHash<QString, double> &values)
{
    // FactRanges::read asks this lambda for a value by RangeKey; the lookup uses the text of
    // key.key, which matches names such as "AdditionLow" that the tests pass.
    return FactRanges::read([&values](const RangeKey &key) {
        const QString name = key.key.toString();
        return values.contains(name) ? values.value(name) : key.generatorDefault.toDouble();
    });
}

} // namespace

// The vocabulary both programs share: a fact and its orientation, the child key, and which facts
// Setup's ranges allow.
class tst_Domain : public QObject
{
    Q_OBJECT
private slots:
    void factFromOperands_data();
    void factFromOperands();
    void childKey_data();
    void childKey();
    void factMemory_data();
    void factMemory();
    void rangesAllow_data();
    void rangesAllow();
    void editedRangesAreTakenAsTheWindowWould();
};

void tst_Domain::factFromOperands_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("operand1");
    QTest::addColumn<int>("operand2");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<qint64>("answer");

    // For addition and multiplication the operands become first and second in the order given;
    // subtraction keeps the number subtracted from as first and the number subtracted as second.
    QTest::newRow("addition") << Mode::Addition << 7 << 8 << true << 7 << 8 << qint64(15);
    QTest::newRow("subtraction keeps from and subtracted")
        << Mode::Subtraction << 12 << 5 << true << 12 << 5 << qint64(7);
    QTest::newRow("multiplication")
        << Mode::Multiplication << 30 << 29 << true << 30 << 29 << qint64(870);
    // 56 ÷ 7 is stored as divisor 7 and quotient 8, so first times second gives back the dividend
    // 56 and the answer is the quotient.
    QTest::newRow("division as divisor and quotient")
        << Mode::Division << 56 << 7 << true << 7 << 8 << qint64(8);
    QTest::newRow("division by one") << Mode::Division << 9 << 1 << true << 1 << 9 << qint64(9);
    // Only exact divisions form a fact: 7 ÷ 2 leaves a remainder, and a zero divisor has no
    // quotient.
    QTest::newRow("division with a remainder")
        << Mode::Division << 7 << 2 << false << 0 << 0 << qint64(0);
    QTest::newRow("division by zero") << Mode::Division << 5 << 0 << false << 0 << 0 << qint64(0);
    // Zero divided by 4 is a valid fact with quotient 0, even though the ranges below never pose
    // it.
    QTest::newRow("zero divided") << Mode::Division << 0 << 4 << true << 4 << 0 << qint64(0);
    // The quotient of the smallest int by -1 would be 2^31, one past the largest int, so no fact
    // is formed.
    QTest::newRow("smallest int by -1 has no int quotient")
        << Mode::Division << std::numeric_limits<int>::min() << -1 << false << 0 << 0 << qint64(0);
    // The answer is a qint64, so the largest int times 2 is 4294967294 rather than an overflowed
    // int.
    QTest::newRow("largest product")
        << Mode::Multiplication << std::numeric_limits<int>::max() << 2 << true
        << std::numeric_limits<int>::max() << 2 << qint64(std::numeric_limits<int>::max()) * 2;
}

void tst_Domain::factFromOperands()
{
    QFETCH(Mode, mode);
    QFETCH(int, operand1);
    QFETCH(int, operand2);
    QFETCH(bool, valid);

    const std::optional<Fact> fact = Fact::fromOperands(mode, operand1, operand2);
    QCOMPARE(fact.has_value(), valid);
    if (!valid)
        return;
    // The expected fields are fetched only for rows that form a fact.
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(qint64, answer);
    QCOMPARE(fact->mode, mode);
    QCOMPARE(fact->first, first);
    QCOMPARE(fact->second, second);
    QCOMPARE(fact->answer(), answer);
    // Posed again, the fact shows the operands it was read from.
    QCOMPARE(fact->operand1(), qint64(operand1));
    QCOMPARE(fact->operand2(), qint64(operand2));
    // A fact from fromOperands hashes the same as one built directly from its mode, first and
    // second.
    QCOMPARE(qHash(*fact), qHash(Fact{mode, first, second}));
}

void tst_Domain::childKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("key");

    // displayName trims only the ends and keeps the case; the key is the trimmed name in
    // lowercase.
    QTest::newRow("as typed") << "robin"
                              << "robin"
                              << "robin";
    QTest::newRow("capitals") << "ROBIN"
                              << "ROBIN"
                              << "robin";
    QTest::newRow("blanks around") << " \tRobin  "
                                   << "Robin"
                                   << "robin";
    // Runs of blanks inside the name are kept as typed, and accented capitals are lowercased too.
    QTest::newRow("blanks inside stay") << "Ana  María"
                                        << "Ana  María"
                                        << "ana  maría";
    // Qt folds one letter to one letter: the capital sharp s is the small one, never "ss".
    QTest::newRow("folding, one letter for one") << "STRAẞE Straße"
                                                 << "STRAẞE Straße"
                                                 << "straße straße";
    QTest::newRow("no name") << ""
                             << ""
                             << "";
    // A name of only blanks trims to nothing, and a null string compares equal to the empty
    // results.
    QTest::newRow("only blanks") << "   "
                                 << ""
                                 << "";
    QTest::newRow("null") << QString() << ""
                          << "";
}

void tst_Domain::childKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, key);
    QCOMPARE(ChildKey::displayName(typed), shown);
    QCOMPARE(ChildKey::of(typed), key);
    // A key is its own key, so code handed either a typed name or a key finds the same child.
    QCOMPARE(ChildKey::of(ChildKey::of(typed)), key);
}

void tst_Domain::factMemory_data()
{
    // Answers oldest first: "R1.5@3" is right in 1.5 s on day 3, "W4@3" wrong in 4 s.
    QTest::addColumn<QString>("answers");
    // The state, steady days and days are read from the memory after all the row's answers have
    // been added.
    QTest::addColumn<int>("tries");
    QTest::addColumn<FactState>("state");
    QTest::addColumn<int>("steadyDays");
    QTest::addColumn<int>("lastSteadyDay");
    QTest::addColumn<int>("lastDay");

    QTest::newRow("never tried") << "" << 0 << FactState::NotYetMet << 0 << 0 << 0;
    // One quick right answer on day 3 starts a steady run: one steady day, last steady on day 3.
    QTest::newRow("one quick right answer") << "R1.5@3" << 1 << FactState::Learning << 1 << 3 << 3;
    // Repeated quick answers on one day give three tries but only one steady day.
    QTest::newRow("quick answers on one day count one day")
        << "R1.5@3 R2@3 R1@3" << 3 << FactState::Fluent << 1 << 3 << 3;
    QTest::newRow("on separate days each counts")
        << "R1.5@3 R2@4 R1@9" << 3 << FactState::Fluent << 3 << 9 << 9;
    // Three seconds is still quick; 3.1 seconds, in the next row, is not.
    QTest::newRow("right at the limit is quick")
        << "R3@3 R3@5" << 2 << FactState::Fluent << 2 << 5 << 5;
    // The slow answer on day 5 clears steadyDays and lastSteadyDay to 0 while lastDay still moves
    // to 5.
    QTest::newRow("a slow answer starts again")
        << "R1@3 R1@4 R3.1@5" << 3 << FactState::Fluent << 0 << 0 << 5;
    // The wrong answer on day 5 clears the run, and the quick right answer on day 6 starts it
    // again at one.
    QTest::newRow("a wrong answer starts again")
        << "R1@3 R1@4 W1@5 R1@6" << 4 << FactState::Fluent << 1 << 6 << 6;
    QTest::newRow("only the last three tries are judged")
        << "R1@1 R1@2 W5@3 W5@4" << 4 << FactState::NeedsPractice << 0 << 0 << 4;
}

void tst_Domain::factMemory()
{
    QFETCH(QString, answers);
    FactMemory memory;
    qint64 checked = 0;
    // Each word is R for right or any other letter for wrong, then seconds, '@' and a day; seconds
    // become whole milliseconds, so 1.5 gives 1500. The third argument is a running count 1, 2, 3
    // and so on.
    for (const QString &word : answers.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype at = word.indexOf(u'@');
        memory.add(word.startsWith(u'R'), qRound64(word.mid(1, at - 1).toDouble() * 1000),
                   ++checked, word.mid(at + 1).toInt());
    }
    // QTEST compares against the current row's column of the given name without a separate QFETCH.
    QTEST(memory.tries, "tries");
    QTEST(memory.state(), "state");
    QTEST(memory.steadyDays, "steadyDays");
    // The day fields are converted to int to match the int columns.
    QTEST(int(memory.lastSteadyDay), "lastSteadyDay");
    QTEST(int(memory.lastDay), "lastDay");
    // However many answers were added, the memory keeps no more than Fluency::triesJudged recent
    // tries.
    QVERIFY(memory.lastTries.size() <= Fluency::triesJudged);
    // lastMs() must give back the count passed with the newest answer, and 0 when none was added.
    QCOMPARE(memory.lastMs(), checked);
}

void tst_Domain::rangesAllow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("allowed");

    // The defaults: sums 0 to 100, subtraction from up to 100, tables to 12, division up to 10.
    QTest::newRow("sum at the top") << "" << 0.0 << Mode::Addition << 60 << 40 << true;
    // The range bounds the sum: 60 + 41 = 101 is past the default top of 100.
    QTest::newRow("sum above") << "" << 0.0 << Mode::Addition << 60 << 41 << false;
    QTest::newRow("sum of zeros") << "" << 0.0 << Mode::Addition << 0 << 0 << true;
    // A negative addend is refused even though the sum, 4, is inside the range.
    QTest::newRow("negative addend") << "" << 0.0 << Mode::Addition << -1 << 5 << false;
    QTest::newRow("sum below the lowest")
        << "AdditionLow" << 10.0 << Mode::Addition << 4 << 5 << false;
    QTest::newRow("sum at the lowest") << "AdditionLow" << 10.0 << Mode::Addition << 4 << 6 << true;
    QTest::newRow("difference of zero") << "" << 0.0 << Mode::Subtraction << 7 << 7 << true;
    // A difference below zero is refused, as is a first operand above SubtractionHigh or a
    // negative number subtracted.
    QTest::newRow("negative difference") << "" << 0.0 << Mode::Subtraction << 7 << 8 << false;
    QTest::newRow("subtracting from above the top")
        << "SubtractionHigh" << 20.0 << Mode::Subtraction << 21 << 1 << false;
    QTest::newRow("negative subtracted") << "" << 0.0 << Mode::Subtraction << 5 << -1 << false;
    QTest::newRow("times table at the level")
        << "" << 0.0 << Mode::Multiplication << 12 << 12 << true;
    // The level bounds each factor, not the product: 13 × 2 is refused although 26 is small.
    QTest::newRow("times table above the level")
        << "" << 0.0 << Mode::Multiplication << 13 << 2 << false;
    QTest::newRow("times table with zero") << "" << 0.0 << Mode::Multiplication << 0 << 9 << true;
    QTest::newRow("lower level excludes a weak fact")
        << "MultiplicationLevel" << 5.0 << Mode::Multiplication << 7 << 8 << false;
    // Division facts are divisor and quotient, so 2 and 5 stand for 10 ÷ 2, at the default top of
    // 10; 3 and 4 stand for 12 and are refused.
    QTest::newRow("dividing the top") << "" << 0.0 << Mode::Division << 2 << 5 << true;
    QTest::newRow("dividing above the top") << "" << 0.0 << Mode::Division << 3 << 4 << false;
    // A zero quotient or zero divisor is refused, though fromOperands accepts 0 ÷ 4.
    QTest::newRow("quotient of zero is never posed")
        << "" << 0.0 << Mode::Division << 5 << 0 << false;
    QTest::newRow("divisor of zero") << "" << 0.0 << Mode::Division << 0 << 5 << false;
    // With DivisionHigh at 100, 56 ÷ 7 is allowed.
    QTest::newRow("larger division top")
        << "DivisionHigh" << 100.0 << Mode::Division << 7 << 8 << true;
}

void tst_Domain::rangesAllow()
{
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(Mode, mode);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, allowed);

    QHash<QString, double> values;
    // An empty key leaves every value at its default, and the row's value is then ignored.
    if (!key.isEmpty())
        values.insert(key, value);
    QCOMPARE(rangesOf(values).allows(Fact{mode, first, second}), allowed);
}

void tst_Domain::editedRangesAreTakenAsTheWindowWould()
{
    // Values only a hand edit could leave: each is taken as the nearest value the window accepts.
    const FactRanges ranges = rangesOf({{"AdditionLow", 50.0},
                                        {"AdditionHigh", 20.0},
                                        {"SubtractionHigh", -3.0},
                                        {"MultiplicationLevel", 1e9},
                                        {"DivisionHigh", 6.5}});
    // A low above the high is put in order: 50 and 20 become sums from 20 to 50.
    QCOMPARE(ranges.sums().smallest, 20);
    QCOMPARE(ranges.sums().largest, 50);
    QCOMPARE(ranges.bound(Mode::Addition), 50);
    // A negative SubtractionHigh is raised to 1, a huge level is held at 30, and a DivisionHigh of
    // 6.5 is taken as 6.
    QCOMPARE(ranges.bound(Mode::Subtraction), 1);
    QCOMPARE(ranges.bound(Mode::Multiplication), 30);
    QCOMPARE(ranges.bound(Mode::Division), 6);
    QVERIFY(ranges.allows(Fact{Mode::Multiplication, 30, 30}));
    // With the subtraction top at 1, subtracting from 2 is refused.
    QVERIFY(!ranges.allows(Fact{Mode::Subtraction, 2, 0}));
}

// The main function creates a core application object without a GUI before running the slots.
QTEST_GUILESS_MAIN(tst_Domain)
#include "tst_domain.moc"
