// The learning benchmark: simulated children (LearnerModel) take one test of 20 problems a day
// through the practice program's own schedulers, the problem generator drawing every problem at
// random from Setup's ranges, and the review plan fed with the facts' memory as the history
// keeps it. For each plan it reports how many tests each child needs until 90 % of the facts are
// fluent by the progress program's rule, and the share of the facts still fluent 14 days later
// without practice (answered right within 3 seconds, by the model's expected recall).
//
//   bench_learning [--children N] [--horizon TESTS] [--sweep] [--seed N] [--gap-scale H]
//                  [--alpha A] [--hard-alpha A] [--read SECONDS] [--key SECONDS]
//
// --sweep repeats the comparison with each of the model's constants moved up and down; the other
// options set one constant of the model for the whole run.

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

struct Outcome
{
    std::optional<int> testsToGoal;
    double retention = 0.0;
    // The share of the facts fluent after each test, up to the goal.
    std::vector<double> fluentShares;
};

Outcome simulate(const FactSet &set, bool reviewPlan, const LearnerModel::Constants &constants,
                 unsigned seed, int horizon)
{
    LearnerModel child(constants, seed);
    QHash<Fact, int> modelIndex;
    for (const Fact &fact : set.facts)
        modelIndex.insert(fact, child.addFact(difficulty(fact)));
    SeededRandom random(seed * 7919u + 17u);
    QHash<Fact, FactMemory> memories;
    double psychological = 0.0;
    double lastEnd = 0.0; // real seconds
    std::vector<double> shares;
    for (int test = 1; test <= horizon; ++test) {
        const double start = (test - 1) * day + 17 * 3600.0;
        psychological += test == 1 ? 0.0 : (start - lastEnd) * constants.sessionGapScale;
        double now = start;
        const qint64 today = firstDay + test - 1;
        std::unique_ptr<ReviewPlan> plan;
        if (reviewPlan)
            plan = std::make_unique<ReviewPlan>(set.mode, memories, today, random);
        for (int problem = 0; problem < problemsPerTest; ++problem) {
            const Fact fact = plan ? plan->next(set.ranges)
                                   : ProblemGenerator::drawFact(set.mode, set.ranges, random);
            const LearnerModel::Answer answer =
                child.answer(modelIndex.value(fact), psychological, digits(fact.answer()));
            const double spent =
                answer.seconds + (answer.right ? feedbackSeconds : wrongFeedbackSeconds);
            psychological += spent;
            now += spent;
            memories[fact].add(answer.right, qint64(answer.seconds * 1000.0), qint64(now * 1000.0),
                               today);
            if (plan)
                plan->answered(answer.right);
        }
        lastEnd = now;
        const qsizetype fluent =
            std::count_if(set.facts.cbegin(), set.facts.cend(), [&memories](const Fact &fact) {
                return memories.value(fact).state() == FactState::Fluent;
            });
        shares.push_back(double(fluent) / double(set.facts.size()));
        if (double(fluent) >= fluentShareGoal * double(set.facts.size())) {
            Outcome outcome;
            outcome.fluentShares = shares;
            outcome.testsToGoal = test;
            const double probe = psychological + breakDays * day * constants.sessionGapScale;
            double expected = 0.0;
            for (const Fact &fact : set.facts) {
                const double a = child.activation(modelIndex.value(fact), probe);
                if (!std::isinf(a) &&
                    child.latency(a, digits(fact.answer())) * 1000.0 <= Fluency::quickMs)
                    expected += child.recallProbability(a);
            }
            outcome.retention = expected / double(set.facts.size());
            return outcome;
        }
    }
    Outcome outcome;
    outcome.fluentShares = shares;
    return outcome;
}

struct Summary
{
    int reached = 0;
    int children = 0;
    double median = 0.0;
    double lower = 0.0; // 25th percentile
    double upper = 0.0; // 75th percentile
    double retentionMean = 0.0;
    double retentionSd = 0.0;
    // The mean share of the facts fluent after 10, 20, 40, 80, 160 and 320 tests; a child who
    // reached the goal keeps the share it reached it with.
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
    for (const Outcome &outcome : outcomes) {
        tests.push_back(outcome.testsToGoal ? double(*outcome.testsToGoal) : horizon + 1.0);
        if (outcome.testsToGoal) {
            ++summary.reached;
            retained.push_back(outcome.retention);
        }
    }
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
    if (!retained.empty()) {
        double sum = 0.0;
        for (double r : retained)
            sum += r;
        summary.retentionMean = sum / double(retained.size());
        double squares = 0.0;
        for (double r : retained)
            squares += (r - summary.retentionMean) * (r - summary.retentionMean);
        summary.retentionSd =
            retained.size() > 1 ? std::sqrt(squares / double(retained.size() - 1)) : 0.0;
    }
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
};

Comparison compare(const FactSet &set, const LearnerModel::Constants &constants, int children,
                   int horizon, unsigned seed)
{
    std::vector<Outcome> uniform;
    std::vector<Outcome> planned;
    for (int child = 0; child < children; ++child) {
        // The same simulated child under both plans.
        const unsigned childSeed = seed + unsigned(child) * 104729u;
        uniform.push_back(simulate(set, false, constants, childSeed, horizon));
        planned.push_back(simulate(set, true, constants, childSeed, horizon));
    }
    return {summarise(uniform, horizon), summarise(planned, horizon)};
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
    std::printf("  %-14s %9s %17s %8d/%-4d %6.1f %% +- %4.1f\n", label,
                qPrintable(testsText(summary.median, horizon)),
                qPrintable(QStringLiteral("%1-%2").arg(testsText(summary.lower, horizon),
                                                       testsText(summary.upper, horizon))),
                summary.reached, summary.children, 100.0 * summary.retentionMean,
                100.0 * summary.retentionSd);
}

void printComparison(const FactSet &set, const Comparison &result, int horizon)
{
    std::printf("%s (%lld facts)\n", set.name, static_cast<long long>(set.facts.size()));
    std::printf("  %-14s %9s %17s %13s %16s\n", "plan", "tests", "25-75 %", "reached",
                "retained (sd)");
    printRow("at random", result.uniform, horizon);
    printRow("review plan", result.plan, horizon);
    std::printf("  review plan / at random: %.2f of the tests\n",
                result.plan.median / result.uniform.median);
    std::printf("  %-14s", "fluent after");
    for (int point : curvePoints)
        std::printf(" %7d", point);
    std::printf(" tests\n");
    printCurve("at random", result.uniform);
    printCurve("review plan", result.plan);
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
    LearnerModel::Constants constants;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--children") && i + 1 < arguments.size())
            children = arguments[++i].toInt();
        else if (argument == QLatin1String("--horizon") && i + 1 < arguments.size())
            horizon = arguments[++i].toInt();
        else if (argument == QLatin1String("--seed") && i + 1 < arguments.size())
            seed = arguments[++i].toUInt();
        else if (argument == QLatin1String("--sweep"))
            sweep = true;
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
        else {
            std::fprintf(stderr, "usage: bench_learning [--children N] [--horizon TESTS] "
                                 "[--sweep] [--seed N] [--gap-scale H] [--alpha A] "
                                 "[--hard-alpha A] [--read SECONDS] [--key SECONDS]\n");
            return 2;
        }
    }
    if (children < 1 || horizon < 1) {
        std::fprintf(stderr, "children and horizon are positive numbers\n");
        return 2;
    }

    const LearnerModel::Constants defaults = constants;
    std::printf("%d simulated children per plan, one test of %d problems a day, at most %d "
                "tests; tests until %.0f %% of the facts are fluent (median, quartiles), and the "
                "share fluent %d days later (mean, sd)\n",
                children, problemsPerTest, horizon, 100.0 * fluentShareGoal, breakDays);
    std::printf("model: c %.2f, alpha %.2f (+%.2f for the hardest facts, sd %.2f), tau %.2f, "
                "s %.2f, F %.2f s, reading %.2f s, %.2f s a key, session gaps x %.3f\n\n",
                defaults.c, defaults.alpha, defaults.hardAlpha, defaults.alphaSpread, defaults.tau,
                defaults.s, defaults.F, defaults.readSeconds, defaults.digitSeconds,
                defaults.sessionGapScale);
    const FactSet sets[] = {timesTables(), sumsTo20()};
    for (const FactSet &set : sets)
        printComparison(set, compare(set, defaults, children, horizon, seed), horizon);
    if (!sweep)
        return 0;

    // Each constant moved on its own, on the times tables.
    struct Change
    {
        const char *name;
        double LearnerModel::Constants::*field;
        double values[2];
    };
    const Change changes[] = {
        {"c", &LearnerModel::Constants::c, {0.2, 0.3}},
        {"alpha", &LearnerModel::Constants::alpha, {0.25, 0.35}},
        {"hard alpha", &LearnerModel::Constants::hardAlpha, {0.0, 0.2}},
        {"tau", &LearnerModel::Constants::tau, {-1.0, -0.6}},
        {"s", &LearnerModel::Constants::s, {0.3, 0.7}},
        {"F", &LearnerModel::Constants::F, {0.7, 1.4}},
        {"gap scale", &LearnerModel::Constants::sessionGapScale, {0.01, 0.05}},
    };
    std::printf("the times tables with one constant changed (median tests at random / review "
                "plan, ratio; retained at random / review plan):\n");
    for (const Change &change : changes) {
        for (double value : change.values) {
            LearnerModel::Constants constants = defaults;
            constants.*change.field = value;
            const Comparison result = compare(sets[0], constants, children, horizon, seed);
            std::printf("  %-10s %6.3f: %6s / %-6s %.2f; %5.1f %% / %5.1f %%\n", change.name, value,
                        qPrintable(testsText(result.uniform.median, horizon)),
                        qPrintable(testsText(result.plan.median, horizon)),
                        result.plan.median / result.uniform.median,
                        100.0 * result.uniform.retentionMean, 100.0 * result.plan.retentionMean);
        }
    }
    return 0;
}
