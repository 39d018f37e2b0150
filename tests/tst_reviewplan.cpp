#include "support/Fakes.h"

#include "practice/ReviewPlan.h"

#include <QRandomGenerator>
#include <QTest>

Q_DECLARE_METATYPE(ReviewPlan::Reason)

namespace {

constexpr qint64 today = 2461387; // 2026-12-13

// Random numbers from a fixed seed, so a failing run can be run again.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint32 seed) : m_generator(seed) {}
    quint32 below(quint32 count) override { return m_generator.bounded(count); }

private:
    QRandomGenerator m_generator;
};

Fact times(int first, int second)
{
    return Fact{Mode::Multiplication, first, second};
}

// "7x8" as a fact of the times tables.
Fact factOf(const QString &text)
{
    const QStringList numbers = text.split(u'x');
    return times(numbers[0].toInt(), numbers[1].toInt());
}

QString textOf(const Fact &fact)
{
    return QStringLiteral("%1x%2").arg(fact.first).arg(fact.second);
}

// Memories from a script, longest waiting first: "7x8:W" was wrong in its last try yesterday,
// "6x7:L" right but slow yesterday ("6x7:L3" three days ago), "2x3:F4/1" fluent, last seen 4 days
// ago after one steady day, "5x5:F0/3" fluent, seen today after three steady days, each quick
// answer taking 1.5 s ("5x5:F0/3@2800" 2.8 s), "9x9:S" fluent but slipped today.
QHash<Fact, FactMemory> memoriesOf(const QString &script)
{
    QHash<Fact, FactMemory> memories;
    qint64 checked = 0;
    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(u':');
        FactMemory &memory = memories[factOf(parts[0])];
        const QString how = parts[1];
        if (how == QLatin1String("W")) {
            memory.add(false, 4000, ++checked, today - 1);
        } else if (how.startsWith(u'L')) {
            memory.add(true, 5000, ++checked, today - (how.size() > 1 ? how.mid(1).toInt() : 1));
        } else if (how == QLatin1String("S")) {
            memory.add(true, 1000, ++checked, today - 5);
            memory.add(true, 1000, ++checked, today - 2);
            memory.add(false, 1000, ++checked, today);
        } else {
            const QStringList timed = how.mid(1).split(u'@');
            const QStringList numbers = timed[0].split(u'/');
            const int ago = numbers[0].toInt();
            const int steady = numbers[1].toInt();
            const qint64 ms = timed.size() > 1 ? timed[1].toLongLong() : 1500;
            for (int day = steady - 1; day >= 0; --day)
                memory.add(true, ms, ++checked, today - ago - day);
            if (steady == 1)
                memory.add(true, ms, ++checked, today - ago);
        }
    }
    return memories;
}

FactRanges timesTablesTo(int level)
{
    return FactRanges::read([level](const RangeKey &key) {
        return key.key == u"MultiplicationLevel" ? double(level) : key.generatorDefault.toDouble();
    });
}

} // namespace

// The review plan as a scheduler: what the child's memories and answers make it ask next.
class tst_ReviewPlan : public QObject
{
    Q_OBJECT
private slots:
    void plannedTests_data();
    void plannedTests();
    void reviewsGrowApart_data();
    void reviewsGrowApart();
    void rulesHoldForAnyChild_data();
    void rulesHoldForAnyChild();
};

void tst_ReviewPlan::plannedTests_data()
{
    QTest::addColumn<QString>("memories");
    QTest::addColumn<int>("level");
    // The child's answers, R or W, one a problem; problems past the script are answered right.
    QTest::addColumn<QString>("answers");
    // The facts asked, each with a letter for its reason: Again, Weak, Learning, Review, New,
    // Known, reHearsal, random (X).
    QTest::addColumn<QString>("asked");

    QTest::newRow("weak, new, learning, due reviews, a due one as the known fact between")
        << "7x8:W 6x7:L3 3x4:F2/1 2x2:F0/3 8x8:F5/2 4x4:F0/4" << 12 << ""
        << "7x8W 0x0N 6x7L 8x8R 3x4R 2x2K";
    QTest::newRow("a fact being learnt rests two days between asks")
        << "7x8:W 6x7:L 5x6:L2 4x7:L3 2x2:F0/3" << 12 << ""
        << "7x8W 0x0N 4x7L 2x2K 7x8H 0x0H";
    QTest::newRow("the slowest answered fluent fact first, each once before a rehearsal")
        << "2x2:F0/3 3x3:F0/3@2800 4x4:F0/3@2000" << 12 << ""
        << "0x0N 3x3K 4x4K 2x2K 0x0H 3x3K";
    QTest::newRow("a due review takes the known fact's turn, however much is weak")
        << "9x9:W 8x8:W 7x7:W 6x6:W 5x5:W 2x2:F5/2 3x3:F0/3" << 12 << ""
        << "9x9W 8x8W 7x7W 2x2R 6x6W 5x5W 0x0N 3x3K";
    QTest::newRow("the longest waiting first") << "9x9:W 7x8:W 1x1:F0/5" << 12 << ""
                                               << "9x9W 7x8W 0x0N 1x1K";
    QTest::newRow("a miss comes back four problems later until answered right")
        << "7x8:W 6x6:W 5x5:W 9x9:W 2x2:F0/3 3x3:F0/3" << 12 << "W R R R W R R R R"
        << "7x8W 6x6W 5x5W 2x2K 7x8A 9x9W 0x0N 3x3K 7x8A";
    QTest::newRow("a miss comes back third when the fourth problem is a known fact's")
        << "7x8:W 6x6:W 5x5:W 2x2:F0/3 3x3:F0/3" << 12 << "R R R W"
        << "7x8W 6x6W 5x5W 2x2K 0x0N 3x3K 2x2A 3x3K";
    QTest::newRow("misses in a row come back in turn")
        << "7x8:W 6x6:W 5x5:W 2x2:F0/3 3x3:F0/3" << 12 << "W W R R"
        << "7x8W 6x6W 5x5W 2x2K 7x8A 6x6A 0x0N";
    QTest::newRow("a child who misses again and again still has a known fact in four")
        << "7x8:W 6x6:W 5x5:W 9x9:W 2x2:F0/3 3x3:F0/3 4x4:F0/3" << 12
        << "W W W R W W W R W W W R W W W R"
        << "7x8W 6x6W 5x5W 2x2K 7x8A 6x6A 5x5A 3x3K 7x8A 6x6A 5x5A 4x4K 7x8A 6x6A 5x5A 2x2K";
    QTest::newRow("a known fact that slips comes back too")
        << "7x8:W 2x2:F0/3 3x3:F0/3" << 12 << "R R W"
        << "7x8W 0x0N 2x2K 3x3K 7x8H 0x0H 2x2A";
    QTest::newRow("a fact that slipped is due at once") << "9x9:S 2x2:F0/3" << 12 << ""
                                                        << "0x0N 9x9R";
    QTest::newRow("Setup's ranges keep weak facts out")
        << "7x8:W 3x4:W 9x2:L 2x2:F0/3 5x5:F1/1" << 5 << ""
        << "3x4W 0x0N 5x5R";
    QTest::newRow("one fact between asks of a lone weak fact") << "7x8:W" << 12 << "W"
                                                               << "7x8W 0x0N";
}

void tst_ReviewPlan::plannedTests()
{
    QFETCH(QString, memories);
    QFETCH(int, level);
    QFETCH(QString, answers);
    QFETCH(QString, asked);

    ScriptedRandom random; // every draw 0: the one new fact drawn is 0 x 0
    ReviewPlan plan(Mode::Multiplication, memoriesOf(memories), today, random);
    const FactRanges ranges = timesTablesTo(level);
    const QStringList script = answers.split(u' ', Qt::SkipEmptyParts);
    const qsizetype problems = asked.split(u' ').size();
    QStringList got;
    for (qsizetype i = 0; i < problems; ++i) {
        const Fact fact = plan.next(ranges);
        static const QString letters = QStringLiteral("AWLRNKHX");
        got.append(textOf(fact) + letters[int(plan.lastReason())]);
        plan.answered(script.value(i, QStringLiteral("R")) != QLatin1String("W"));
    }
    QCOMPARE(got.join(u' '), asked);
}

void tst_ReviewPlan::reviewsGrowApart_data()
{
    QTest::addColumn<int>("steadyDays");
    QTest::addColumn<int>("interval");
    QTest::newRow("slipped since") << 0 << 0;
    QTest::newRow("one day") << 1 << 1;
    QTest::newRow("two days") << 2 << 3;
    QTest::newRow("three days") << 3 << 7;
    QTest::newRow("four days") << 4 << 14;
    QTest::newRow("five days") << 5 << 30;
    QTest::newRow("six days") << 6 << 60;
    QTest::newRow("the longest interval repeats") << 20 << 60;
}

void tst_ReviewPlan::reviewsGrowApart()
{
    QFETCH(int, steadyDays);
    QFETCH(int, interval);
    FactMemory memory;
    memory.lastDay = today;
    memory.steadyDays = steadyDays;
    QCOMPARE(ReviewPlan::dueDay(memory) - today, interval);

    // Due on that day and not the day before: asked as the known fact between the new ones,
    // as a review on that day and as a fact merely known the day before.
    memory.add(true, 1000, 1, today);
    memory.add(true, 1000, 2, today);
    memory.steadyDays = steadyDays;
    SeededRandom random(1); // new facts other than 7 x 8 before the known fact's turn
    const FactRanges ranges = timesTablesTo(12);
    for (const qint64 day : {today + interval - 1, today + interval}) {
        if (day < today)
            continue;
        ReviewPlan plan(Mode::Multiplication, {{times(7, 8), memory}}, day, random);
        for (int problem = 0; problem < ReviewPlan::knownEvery; ++problem)
            plan.next(ranges);
        QCOMPARE(plan.lastReason(),
                 day >= today + interval ? ReviewPlan::Reason::Review : ReviewPlan::Reason::Known);
    }
}

void tst_ReviewPlan::rulesHoldForAnyChild_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("facts");
    QTest::newRow("beginner, tables to 12") << 12 << 0;
    QTest::newRow("some facts met, tables to 12") << 12 << 40;
    QTest::newRow("most facts met, tables to 12") << 12 << 160;
    QTest::newRow("tables to 2") << 2 << 9;
    QTest::newRow("tables to 1") << 1 << 4;
}

void tst_ReviewPlan::rulesHoldForAnyChild()
{
    QFETCH(int, level);
    QFETCH(int, facts);
    const FactRanges narrow = timesTablesTo(level);
    for (quint32 seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        // A child who met some facts of the tables to 12, in every state.
        QHash<Fact, FactMemory> memories;
        for (int i = 0; i < facts; ++i) {
            const Fact fact = times(random.below(13), random.below(13));
            FactMemory &memory = memories[fact];
            const int tries = 1 + random.below(5);
            for (int t = 0; t < tries; ++t)
                memory.add(random.below(3) > 0, 500 + random.below(5000), i * 10 + t,
                           today - random.below(60));
        }
        int fluentInRange = 0;
        for (auto it = memories.cbegin(); it != memories.cend(); ++it)
            fluentInRange += it->state() == FactState::Fluent && narrow.allows(it.key());
        ReviewPlan plan(Mode::Multiplication, memories, today, random);
        QList<Fact> asked;
        QList<ReviewPlan::Reason> reasons;
        QList<int> missedAt;
        int newFacts = 0;
        for (int position = 1; position <= 30; ++position) {
            const Fact fact = plan.next(narrow);
            const QString where = QStringLiteral("seed %1, problem %2").arg(seed).arg(position);
            QVERIFY2(narrow.allows(fact), qPrintable(where));
            // Never the same fact twice in a row, unless the ranges hold no other.
            QVERIFY2(asked.isEmpty() || asked.back() != fact, qPrintable(where));
            if (plan.lastReason() == ReviewPlan::Reason::New) {
                ++newFacts;
                QVERIFY2(!memories.contains(fact), qPrintable(where));
            }
            asked.append(fact);
            reasons.append(plan.lastReason());
            const bool right = random.below(3) > 0;
            plan.answered(right);
            if (!right)
                missedAt.append(position);
        }
        QVERIFY(newFacts <= ReviewPlan::newPerTest);
        // Every miss is asked again 2 to 4 problems later; only when each of those went to the
        // known fact or to another missed fact, at the first problem free after them.
        for (const int position : missedAt) {
            const QString what = QStringLiteral("seed %1: %2 missed at problem %3")
                                     .arg(seed)
                                     .arg(textOf(asked[position - 1]))
                                     .arg(position);
            for (int later = position + 2; later <= asked.size(); ++later) {
                if (asked[later - 1] == asked[position - 1])
                    break;
                const ReviewPlan::Reason reason = reasons[later - 1];
                const bool taken =
                    reason == ReviewPlan::Reason::Again ||
                    (later % ReviewPlan::knownEvery == 0 &&
                     (reason == ReviewPlan::Reason::Review || reason == ReviewPlan::Reason::Known));
                QVERIFY2(later < position + 4 || taken, qPrintable(what));
            }
        }
        // A child with fluent facts in range has one of them every knownEvery problems.
        if (fluentInRange > 10) {
            for (int position = ReviewPlan::knownEvery; position <= asked.size();
                 position += ReviewPlan::knownEvery) {
                const ReviewPlan::Reason reason = reasons[position - 1];
                QVERIFY2(reason == ReviewPlan::Reason::Review ||
                             reason == ReviewPlan::Reason::Known,
                         qPrintable(QStringLiteral("seed %1, problem %2").arg(seed).arg(position)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(tst_ReviewPlan)
#include "tst_reviewplan.moc"
