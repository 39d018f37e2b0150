// The learning benchmark: simulated children (LearnerModel) take one test of 20 problems a day
// through the practice program's own schedulers, the problem generator drawing every problem at
// random from Setup's ranges, and the review plan fed with the facts' memory as the history
// keeps it. For each plan it reports how many tests each child needs until 90 % of the facts are
// fluent by the progress program's rule, and the share of the facts still fluent 14 days later
// without practice (answered right within 3 seconds, by the model's expected recall).
//
//   bench_learning [--children N] [--horizon TESTS] [--checkpoints T1,T2] [--in-turn] [--sweep]
//                  [--trace] [--seed N] [--gap-scale H] [--alpha A] [--hard-alpha A]
//                  [--child-spread SD] [--read SECONDS] [--key SECONDS] [--latency-factor F]
//
// --sweep repeats the comparison on the times tables with each of the model's constants moved a
// fifth down and a quarter up; --in-turn adds two yardsticks of spacing alone (every fact in turn,
// without and with a missed fact asked again); the other options set one constant of the model
// for the whole run.

#include "LearnerModel.h"

#include "domain/FactMemory.h"
#include "domain/Fluency.h"
#include "platform/RandomSource.h"
#include "practice/ProblemGenerator.h"
#include "practice/ReviewPlan.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr int problemsPerTest = 20;
constexpr double day = 86400.0;
constexpr qint64 firstDay = 2461000;         // a Julian day number; any will do
constexpr double feedbackSeconds = 1.5;      // the next problem appears after a right answer
constexpr double wrongFeedbackSeconds = 4.0; // reading the right answer in the message box
constexpr int breakDays = 14;
constexpr double fluentShareGoal = 0.9;

class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(unsigned seed) : m_generator(seed) {}
    quint32 below(quint32 count) override
    {
        return std::uniform_int_distribution<quint32>(0, count - 1)(m_generator);
    }

private:
    std::mt19937 m_generator;
};

struct FactSet
{
    const char *name;
    Mode mode;
    FactRanges ranges;
    QList<Fact> facts;
};

FactSet timesTables()
{
    FactSet set{"multiplication to 12 x 12",
                Mode::Multiplication,
                FactRanges::read([](const RangeKey &key) {
                    return key.key == u"MultiplicationLevel" ? 12.0
                                                             : key.generatorDefault.toDouble();
                }),
                {}};
    for (int a = 0; a <= 12; ++a)
        for (int b = 0; b <= 12; ++b)
            set.facts.append(Fact{Mode::Multiplication, a, b});
    return set;
}

FactSet sumsTo20()
{
    FactSet set{"addition to 20",
                Mode::Addition,
                FactRanges::read([](const RangeKey &key) {
                    if (key.key == u"AdditionHigh")
                        return 20.0;
                    if (key.key == u"AdditionLow")
                        return 0.0;
                    return key.generatorDefault.toDouble();
                }),
                {}};
    for (int a = 0; a <= 20; ++a)
        for (int b = 0; a + b <= 20; ++b)
            set.facts.append(Fact{Mode::Addition, a, b});
    return set;
}

// 0 for the facts children know first (0 and 1 as a factor or addend, doubles of small
// numbers), up to 1 for the largest.
double difficulty(const Fact &fact)
{
    const int a = fact.first;
    const int b = fact.second;
    if (fact.mode == Mode::Multiplication) {
        if (a <= 1 || b <= 1 || a == 10 || b == 10)
            return 0.0;
        return double((a - 1) * (b - 1)) / 121.0;
    }
    if (a == 0 || b == 0)
        return 0.0;
    return double(a + b) / 20.0;
}

int digits(qint64 value)
{
    return value < 10 ? 1 : value < 100 ? 2 : 3;
}

// Every child is also probed 14 days after each of these numbers of tests (--checkpoints), whether
// it reached the goal or not, so that the plans' retention compare after the same practice: early,
// while random drilling still meets facts for the first time, and once the plan keeps what it
// taught.
QList<int> checkpoints = {100, 300};

QString checkpointsText()
{
    QStringList numbers;
    for (int checkpoint : checkpoints)
        numbers.append(QString::number(checkpoint));
    return numbers.join(QStringLiteral(" and "));
}

// How the problems of a test are chosen.
enum class Schedule {
    AtRandom,   // the problem generator, as with the plan off
    ReviewPlan, // the practice program's review plan
    // Yardsticks of spacing alone, not offered to children: every fact in turn, the one asked
    // longest ago first (unmet facts first, in an order of the child's own), so each fact comes
    // back as far apart as a test a day allows; and the same with a missed fact asked again as
    // the review plan asks it.
    InTurn,
    InTurnAgain,
};

// Every fact in turn: a queue of the set's facts, the one asked longest ago at its front.
class InTurnSchedule
{
public:
    InTurnSchedule(const QList<Fact> &facts, RandomSource &random, bool askAgain)
        : m_askAgain(askAgain)
    {
        m_queue = facts;
        // An order of the child's own for the facts not met yet.
        for (qsizetype i = m_queue.size() - 1; i > 0; --i)
            m_queue.swapItemsAt(i, qsizetype(random.below(quint32(i + 1))));
    }

    void startTest()
    {
        m_position = 0;
        m_again.clear();
    }

    Fact next()
    {
        ++m_position;
        qsizetype index = 0;
        for (qsizetype i = 0; i < m_again.size(); ++i) {
            if (m_again[i].second <= m_position) {
                index = m_queue.indexOf(m_again.takeAt(i).first);
                break;
            }
        }
        m_last = m_queue.takeAt(index);
        m_queue.append(m_last);
        return m_last;
    }

    void answered(bool right)
    {
        if (!right && m_askAgain)
            m_again.append({m_last, m_position + ReviewPlan::returnAfter});
    }

private:
    bool m_askAgain;
    QList<Fact> m_queue;
    QList<std::pair<Fact, int>> m_again;
    Fact m_last;
    int m_position = 0;
};

struct Outcome
{
    std::optional<int> testsToGoal;
    // The share fluent breakDays after the test that reached the goal.
    double retention = 0.0;
    // The share fluent breakDays after each of the checkpoints the horizon reaches.
    QList<std::optional<double>> retainedAtCheckpoint =
        QList<std::optional<double>>(checkpoints.size());
    // The share of the facts fluent after each test, up to the goal.
    std::vector<double> fluentShares;
};

// Set by --trace: the review plan's first child prints each test, a letter a problem for why the
// plan chose it (capital when answered right), and the share of the facts fluent after it.
bool traceTests = false;

Outcome simulate(const FactSet &set, Schedule schedule, const LearnerModel::Constants &constants,
                 unsigned seed, int horizon, bool trace = false)
{
    LearnerModel child(constants, seed);
    QHash<Fact, int> modelIndex;
    for (const Fact &fact : set.facts)
        modelIndex.insert(fact, child.addFact(difficulty(fact)));
    SeededRandom random(seed * 7919u + 17u);
    std::optional<InTurnSchedule> inTurn;
    if (schedule == Schedule::InTurn || schedule == Schedule::InTurnAgain)
        inTurn.emplace(set.facts, random, schedule == Schedule::InTurnAgain);
    QHash<Fact, FactMemory> memories;
    double psychological = 0.0;
    double lastEnd = 0.0; // real seconds
    std::vector<double> shares;
    Outcome outcome;
    // The expected share of the facts answered right within Fluency::quickMs after breakDays
    // without practice, from the given psychological time on.
    const auto retained = [&](double from) {
        const double probe = from + breakDays * day * constants.sessionGapScale;
        double expected = 0.0;
        for (const Fact &fact : set.facts) {
            const double a = child.activation(modelIndex.value(fact), probe);
            if (!std::isinf(a) &&
                child.latency(a, digits(fact.answer())) * 1000.0 <= Fluency::quickMs)
                expected += child.recallProbability(a);
        }
        return expected / double(set.facts.size());
    };
    for (int test = 1; test <= horizon; ++test) {
        const double start = (test - 1) * day + 17 * 3600.0;
        psychological += test == 1 ? 0.0 : (start - lastEnd) * constants.sessionGapScale;
        double now = start;
        const qint64 today = firstDay + test - 1;
        std::unique_ptr<ReviewPlan> plan;
        if (schedule == Schedule::ReviewPlan)
            plan = std::make_unique<ReviewPlan>(set.mode, memories, today, random);
        if (inTurn)
            inTurn->startTest();
        QString reasons;
        for (int problem = 0; problem < problemsPerTest; ++problem) {
            const Fact fact = plan     ? plan->next(set.ranges)
                              : inTurn ? inTurn->next()
                                       : ProblemGenerator::drawFact(set.mode, set.ranges, random);
            const LearnerModel::Answer answer =
                child.answer(modelIndex.value(fact), psychological, digits(fact.answer()));
            const double spent =
                answer.seconds + (answer.right ? feedbackSeconds : wrongFeedbackSeconds);
            psychological += spent;
            now += spent;
            memories[fact].add(answer.right, qint64(answer.seconds * 1000.0), qint64(now * 1000.0),
                               today);
            if (inTurn)
                inTurn->answered(answer.right);
            if (plan) {
                plan->answered(answer.right);
                const QChar letter = QStringLiteral("awlrnkhx")[int(plan->lastReason())];
                reasons += answer.right ? letter.toUpper() : letter;
            }
        }
        lastEnd = now;
        const qsizetype fluent =
            std::count_if(set.facts.cbegin(), set.facts.cend(), [&memories](const Fact &fact) {
                return memories.value(fact).state() == FactState::Fluent;
            });
        shares.push_back(double(fluent) / double(set.facts.size()));
        if (trace)
            std::printf("  test %3d %s %3.0f %%\n", test, qPrintable(reasons),
                        100.0 * shares.back());
        if (!outcome.testsToGoal && double(fluent) >= fluentShareGoal * double(set.facts.size())) {
            outcome.testsToGoal = test;
            outcome.retention = retained(psychological);
        }
        if (const qsizetype i = checkpoints.indexOf(test); i >= 0)
            outcome.retainedAtCheckpoint[i] = retained(psychological);
        if (outcome.testsToGoal && test >= checkpoints.back())
            break;
    }
    outcome.fluentShares = shares;
    return outcome;
}

// What one session of incremental rehearsal does for a new fact in this model, the yardstick for
// its constants: the fact is asked, then one known fact, the fact again, two known facts, and so
// on up to nine known facts in between (ten asks), as drills with children do; the fact is
// probed the next day. Returns the mean chance over the set's facts of recalling it then, and of
// recalling it within Fluency::quickMs.
struct Yardstick
{
    double recalled = 0.0;
    double quick = 0.0;
};

Yardstick rehearsalYardstick(const FactSet &set, const LearnerModel::Constants &constants,
                             unsigned seed, int children)
{
    constexpr int asks = 10;
    constexpr double knownProblemSeconds = 3.5; // a known fact answered, and the next one shown
    Yardstick sum;
    for (int c = 0; c < children; ++c) {
        LearnerModel child(constants, seed + unsigned(c) * 104729u);
        for (const Fact &fact : set.facts) {
            const int index = child.addFact(difficulty(fact));
            const int answerDigits = digits(fact.answer());
            double now = 0.0;
            for (int ask = 0; ask < asks; ++ask) {
                const LearnerModel::Answer answer = child.answer(index, now, answerDigits);
                now += answer.seconds + (answer.right ? feedbackSeconds : wrongFeedbackSeconds) +
                       (ask + 1) * knownProblemSeconds;
            }
            const double probe = now + (day - now) * constants.sessionGapScale;
            const double a = child.activation(index, probe);
            const double p = child.recallProbability(a);
            sum.recalled += p;
            if (child.latency(a, answerDigits) * 1000.0 <= Fluency::quickMs)
                sum.quick += p;
        }
    }
    const double count = double(children) * double(set.facts.size());
    return {sum.recalled / count, sum.quick / count};
}

struct Spread
{
    double mean = 0.0;
    double sd = 0.0;
    double standardError = 0.0; // of the mean
};

std::optional<Spread> spreadOf(const std::vector<double> &values)
{
    if (values.empty())
        return std::nullopt;
    Spread spread;
    for (double value : values)
        spread.mean += value;
    spread.mean /= double(values.size());
    double squares = 0.0;
    for (double value : values)
        squares += (value - spread.mean) * (value - spread.mean);
    spread.sd = values.size() > 1 ? std::sqrt(squares / double(values.size() - 1)) : 0.0;
    spread.standardError = spread.sd / std::sqrt(double(values.size()));
    return spread;
}

QString spreadText(const std::optional<Spread> &spread)
{
    return spread ? QStringLiteral("%1 % +- %2")
                        .arg(100.0 * spread->mean, 5, 'f', 1)
                        .arg(100.0 * spread->sd, 4, 'f', 1)
                  : QStringLiteral("-");
}

struct Summary
{
    int reached = 0;
    int children = 0;
    double median = 0.0;
    double lower = 0.0; // 25th percentile
    double upper = 0.0; // 75th percentile
    // The share fluent breakDays after reaching the goal, of the children who reached it.
    std::optional<Spread> retention;
    // The share fluent breakDays after each checkpoint, of every child.
    QList<std::optional<Spread>> retainedAtCheckpoint;
    // The mean share of the facts fluent after 10, 20, 40, 80, 160 and 320 tests; a child whose
    // run ended keeps the share it ended with.
    std::vector<double> curve;
};

constexpr int curvePoints[] = {10, 20, 40, 80, 160, 320};

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const double position = share * double(values.size() - 1);
    const std::size_t below = std::size_t(std::floor(position));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (position - double(below));
}

// Children who never reach the goal count as needing more than the horizon: the median and
// quartiles treat them as the largest values, and show as ">horizon" when they are reached.
Summary summarise(const std::vector<Outcome> &outcomes, int horizon)
{
    Summary summary;
    summary.children = int(outcomes.size());
    std::vector<double> tests;
    std::vector<double> retained;
    std::vector<std::vector<double>> retainedAtCheckpoint(std::size_t(checkpoints.size()));
    for (const Outcome &outcome : outcomes) {
        tests.push_back(outcome.testsToGoal ? double(*outcome.testsToGoal) : horizon + 1.0);
        if (outcome.testsToGoal) {
            ++summary.reached;
            retained.push_back(outcome.retention);
        }
        for (qsizetype i = 0; i < checkpoints.size(); ++i) {
            if (outcome.retainedAtCheckpoint[i])
                retainedAtCheckpoint[std::size_t(i)].push_back(*outcome.retainedAtCheckpoint[i]);
        }
    }
    summary.retention = spreadOf(retained);
    for (const std::vector<double> &values : retainedAtCheckpoint)
        summary.retainedAtCheckpoint.append(spreadOf(values));
    for (int point : curvePoints) {
        double sum = 0.0;
        for (const Outcome &outcome : outcomes) {
            const auto &shares = outcome.fluentShares;
            if (!shares.empty())
                sum += shares[std::min<std::size_t>(std::size_t(point), shares.size()) - 1];
        }
        summary.curve.push_back(sum / double(outcomes.size()));
    }
    summary.median = percentile(tests, 0.5);
    summary.lower = percentile(tests, 0.25);
    summary.upper = percentile(tests, 0.75);
    return summary;
}

QString testsText(double value, int horizon)
{
    return value > horizon ? QStringLiteral(">%1").arg(horizon) : QString::number(value, 'f', 0);
}

struct Comparison
{
    Summary uniform;
    Summary plan;
    // The yardsticks of spacing alone, with --in-turn.
    std::optional<Summary> inTurn;
    std::optional<Summary> inTurnAgain;
    // At each checkpoint, what the review plan kept less random drilling's, child by child.
    QList<std::optional<Spread>> keptDifference;
};

Comparison compare(const FactSet &set, const LearnerModel::Constants &constants, int children,
                   int horizon, unsigned seed, bool withInTurn = false)
{
    std::vector<Outcome> uniform;
    std::vector<Outcome> planned;
    std::vector<Outcome> inTurn;
    std::vector<Outcome> inTurnAgain;
    for (int child = 0; child < children; ++child) {
        // The same simulated child under every plan.
        const unsigned childSeed = seed + unsigned(child) * 104729u;
        uniform.push_back(simulate(set, Schedule::AtRandom, constants, childSeed, horizon));
        planned.push_back(simulate(set, Schedule::ReviewPlan, constants, childSeed, horizon,
                                   traceTests && child == 0));
        if (withInTurn) {
            inTurn.push_back(simulate(set, Schedule::InTurn, constants, childSeed, horizon));
            inTurnAgain.push_back(
                simulate(set, Schedule::InTurnAgain, constants, childSeed, horizon));
        }
    }
    Comparison result{summarise(uniform, horizon), summarise(planned, horizon), {}, {}, {}};
    for (qsizetype i = 0; i < checkpoints.size(); ++i) {
        std::vector<double> differences;
        for (std::size_t child = 0; child < uniform.size(); ++child) {
            const std::optional<double> &atRandom = uniform[child].retainedAtCheckpoint[i];
            const std::optional<double> &withPlan = planned[child].retainedAtCheckpoint[i];
            if (atRandom && withPlan)
                differences.push_back(*withPlan - *atRandom);
        }
        result.keptDifference.append(spreadOf(differences));
    }
    if (withInTurn) {
        result.inTurn = summarise(inTurn, horizon);
        result.inTurnAgain = summarise(inTurnAgain, horizon);
    }
    return result;
}

void printCurve(const char *label, const Summary &summary)
{
    std::printf("  %-14s", label);
    for (double share : summary.curve)
        std::printf(" %5.0f %%", 100.0 * share);
    std::printf("\n");
}

void printRow(const char *label, const Summary &summary, int horizon)
{
    std::printf("  %-14s %9s %17s %8d/%-4d %18s", label,
                qPrintable(testsText(summary.median, horizon)),
                qPrintable(QStringLiteral("%1-%2").arg(testsText(summary.lower, horizon),
                                                       testsText(summary.upper, horizon))),
                summary.reached, summary.children, qPrintable(spreadText(summary.retention)));
    for (const std::optional<Spread> &kept : summary.retainedAtCheckpoint)
        std::printf(" %18s", qPrintable(spreadText(kept)));
    std::printf("\n");
}

void printComparison(const FactSet &set, const Comparison &result, int horizon)
{
    std::printf("%s (%lld facts)\n", set.name, static_cast<long long>(set.facts.size()));
    std::printf("  %-14s %9s %17s %13s %18s", "plan", "tests", "25-75 %", "reached", "kept (sd)");
    for (int checkpoint : checkpoints)
        std::printf(" %18s", qPrintable(QStringLiteral("kept after %1 (sd)").arg(checkpoint)));
    std::printf("\n");
    printRow("at random", result.uniform, horizon);
    printRow("review plan", result.plan, horizon);
    if (result.inTurn) {
        printRow("in turn", *result.inTurn, horizon);
        printRow("in turn, again", *result.inTurnAgain, horizon);
    }
    for (qsizetype i = 0; i < checkpoints.size(); ++i) {
        if (const std::optional<Spread> &difference = result.keptDifference[i]) {
            std::printf("  kept after %d, review plan less at random, child by child: %+.1f "
                        "points +- %.1f (standard error %.1f)\n",
                        checkpoints[i], 100.0 * difference->mean, 100.0 * difference->sd,
                        100.0 * difference->standardError);
        }
    }
    // A ratio of two medians past the horizon would say nothing.
    if (result.uniform.median <= horizon && result.plan.median <= horizon)
        std::printf("  review plan / at random: %.2f of the tests\n",
                    result.plan.median / result.uniform.median);
    else
        std::printf("  review plan / at random: not measured, a median is beyond %d tests\n",
                    horizon);
    std::printf("  %-14s", "fluent after");
    for (int point : curvePoints)
        std::printf(" %7d", point);
    std::printf(" tests\n");
    printCurve("at random", result.uniform);
    printCurve("review plan", result.plan);
    if (result.inTurn) {
        printCurve("in turn", *result.inTurn);
        printCurve("in turn, again", *result.inTurnAgain);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    int children = 200;
    int horizon = 400;
    unsigned seed = 2005;
    bool sweep = false;
    bool withInTurn = false;
    LearnerModel::Constants constants;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--children") && i + 1 < arguments.size())
            children = arguments[++i].toInt();
        else if (argument == QLatin1String("--horizon") && i + 1 < arguments.size())
            horizon = arguments[++i].toInt();
        else if (argument == QLatin1String("--seed") && i + 1 < arguments.size())
            seed = arguments[++i].toUInt();
        else if (argument == QLatin1String("--checkpoints") && i + 1 < arguments.size()) {
            checkpoints.clear();
            for (const QString &number : arguments[++i].split(u','))
                checkpoints.append(number.toInt());
            std::sort(checkpoints.begin(), checkpoints.end());
        } else if (argument == QLatin1String("--in-turn"))
            withInTurn = true;
        else if (argument == QLatin1String("--sweep"))
            sweep = true;
        else if (argument == QLatin1String("--trace"))
            traceTests = true;
        else if (argument == QLatin1String("--gap-scale") && i + 1 < arguments.size())
            constants.sessionGapScale = arguments[++i].toDouble();
        else if (argument == QLatin1String("--read") && i + 1 < arguments.size())
            constants.readSeconds = arguments[++i].toDouble();
        else if (argument == QLatin1String("--key") && i + 1 < arguments.size())
            constants.digitSeconds = arguments[++i].toDouble();
        else if (argument == QLatin1String("--alpha") && i + 1 < arguments.size())
            constants.alpha = arguments[++i].toDouble();
        else if (argument == QLatin1String("--hard-alpha") && i + 1 < arguments.size())
            constants.hardAlpha = arguments[++i].toDouble();
        else if (argument == QLatin1String("--latency-factor") && i + 1 < arguments.size())
            constants.F = arguments[++i].toDouble();
        else if (argument == QLatin1String("--child-spread") && i + 1 < arguments.size())
            constants.childSpread = arguments[++i].toDouble();
        else {
            std::fprintf(stderr, "usage: bench_learning [--children N] [--horizon TESTS] "
                                 "[--checkpoints T1,T2] [--in-turn] [--sweep] [--trace] [--seed N] "
                                 "[--gap-scale H] [--alpha A] "
                                 "[--hard-alpha A] [--child-spread SD] [--read SECONDS] "
                                 "[--key SECONDS] [--latency-factor F]\n");
            return 2;
        }
    }
    if (children < 1 || horizon < 1 || checkpoints.front() < 1) {
        std::fprintf(stderr, "children, horizon and checkpoints are positive numbers\n");
        return 2;
    }

    const LearnerModel::Constants defaults = constants;
    std::printf("%d simulated children per plan, one test of %d problems a day, at most %d "
                "tests; tests until %.0f %% of the facts are fluent (median, quartiles), and the "
                "share of the facts answered right within %.0f s %d days later (mean, sd) after "
                "reaching that and after tests %s\n",
                children, problemsPerTest, horizon, 100.0 * fluentShareGoal,
                Fluency::quickMs / 1000.0, breakDays, qPrintable(checkpointsText()));
    std::printf("model: c %.2f, alpha %.3f (+%.2f for the hardest facts, sd %.2f per fact, %.2f "
                "per child), tau %.2f, s %.2f, F %.2f s, reading %.2f s, %.2f s a key, session "
                "gaps x %.4f\n\n",
                defaults.c, defaults.alpha, defaults.hardAlpha, defaults.alphaSpread,
                defaults.childSpread, defaults.tau, defaults.s, defaults.F, defaults.readSeconds,
                defaults.digitSeconds, defaults.sessionGapScale);
    const FactSet sets[] = {timesTables(), sumsTo20()};
    for (const FactSet &set : sets) {
        const Yardstick yardstick = rehearsalYardstick(set, defaults, seed, children);
        std::printf("%s: a new fact drilled once by incremental rehearsal (10 asks among known "
                    "facts) is recalled the next day with %.0f %% chance, within %.0f s %.0f %%\n",
                    set.name, 100.0 * yardstick.recalled, Fluency::quickMs / 1000.0,
                    100.0 * yardstick.quick);
    }
    std::printf("\n");
    for (const FactSet &set : sets)
        printComparison(set, compare(set, defaults, children, horizon, seed, withInTurn), horizon);
    if (!sweep)
        return 0;

    // Each constant moved on its own, a fifth down and a quarter up, on the times tables.
    struct Change
    {
        const char *name;
        double LearnerModel::Constants::*field;
    };
    const Change changes[] = {
        {"c", &LearnerModel::Constants::c},
        {"alpha", &LearnerModel::Constants::alpha},
        {"hard alpha", &LearnerModel::Constants::hardAlpha},
        {"tau", &LearnerModel::Constants::tau},
        {"s", &LearnerModel::Constants::s},
        {"F", &LearnerModel::Constants::F},
        {"reading", &LearnerModel::Constants::readSeconds},
        {"key", &LearnerModel::Constants::digitSeconds},
        {"gap scale", &LearnerModel::Constants::sessionGapScale},
    };
    const auto mean = [](const std::optional<Spread> &spread) {
        return spread ? 100.0 * spread->mean : 0.0;
    };
    std::printf("the times tables with one constant changed: median tests at random / review "
                "plan; fluent after 40 and after 160 tests; kept %d days after tests %s (%%, at "
                "random / review plan)\n",
                breakDays, qPrintable(checkpointsText()));
    for (const Change &change : changes) {
        for (double factor : {0.8, 1.25}) {
            LearnerModel::Constants constants = defaults;
            constants.*change.field *= factor;
            const Comparison result = compare(sets[0], constants, children, horizon, seed);
            std::printf("  %-10s %7.4f: %5s / %-5s  %3.0f / %3.0f  %3.0f / %3.0f", change.name,
                        constants.*change.field,
                        qPrintable(testsText(result.uniform.median, horizon)),
                        qPrintable(testsText(result.plan.median, horizon)),
                        100.0 * result.uniform.curve[2], 100.0 * result.plan.curve[2],
                        100.0 * result.uniform.curve[4], 100.0 * result.plan.curve[4]);
            for (qsizetype i = 0; i < checkpoints.size(); ++i)
                std::printf("  %5.1f / %5.1f", mean(result.uniform.retainedAtCheckpoint[i]),
                            mean(result.plan.retainedAtCheckpoint[i]));
            std::printf("\n");
        }
    }
    return 0;
}
