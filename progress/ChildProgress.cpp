/*
 * Builds one child's progress views from the stored history. A first pass over the answers groups
 * response times, right counts and restart flags by test id. A second pass over the tests turns
 * these into table rows and per-mode totals, so each row's counts come from its answers. The modes
 * are then put in button order with their median times, trends are gathered per known mode from
 * rows that have a percentage, and the fact grids come from the answers.
 */
#include "progress/ChildProgress.h"

#include "domain/Modes.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The position of a mode in the button order; other texts sort after the four.
qsizetype modeOrder(const QString &mode)
{
    const qsizetype index = ChildProgress::modeNames().indexOf(mode);
    return index < 0 ? ChildProgress::modeNames().size() : index;
}

} // namespace

ChildProgress::ChildProgress(const ChildHistory &history, std::optional<int> timesTableLevel)
    : m_answers(history.answers)
{
    // Response times, right answers and restarts per test, from one pass over the answers in
    // the order they were checked.
    QHash<qint64, QList<double>> seconds;
    QHash<qint64, int> rightByTest;
    QHash<qint64, int> lastProblem;
    QSet<qint64> restarted;
    for (const AnswerRecord &answer : history.answers) {
        seconds[answer.testId].append(double(answer.responseMs) / 1000.0);
        if (answer.correct)
            ++rightByTest[answer.testId];
        const auto last = lastProblem.constFind(answer.testId);
        // A problem number that does not rise above the previous one in the same test means the
        // count started over: problems 1, 2, 3 and then 1 mark the test as restarted.
        if (last != lastProblem.cend() && answer.problemNumber <= *last)
            restarted.insert(answer.testId);
        lastProblem.insert(answer.testId, answer.problemNumber);
    }

    m_tests.reserve(history.tests.size());
    QHash<QString, ModeSummary> summaries;
    QHash<QString, QList<double>> secondsByMode;
    for (const TestRecord &test : history.tests) {
        TestRow row;
        row.test = test;
        // A test with no answers gets an empty list here, which gives 0 answered and no median.
        const QList<double> times = seconds.value(test.id);
        row.medianSeconds = median(times);
        row.answered = int(times.size());
        row.right = rightByTest.value(test.id);
        row.wrong = row.answered - row.right;
        // A test without answers has no percentage, so it stays out of the trends too.
        if (row.answered > 0)
            row.percentage = 100.0 * row.right / row.answered;
        row.restarted = restarted.contains(test.id);
        // The index is taken before appending, so it points at this row and testOf can find it by
        // test id.
        m_rowOfTest.insert(test.id, m_tests.size());
        m_tests.append(row);

        ModeSummary &summary = summaries[test.mode];
        summary.mode = test.mode;
        ++summary.tests;
        summary.answers += row.answered;
        summary.right += row.right;
        secondsByMode[test.mode].append(times);
    }

    QStringList modes = summaries.keys();
    // The four modes keep their button order; other texts all share the order after them and are
    // then sorted alphabetically among themselves.
    std::sort(modes.begin(), modes.end(), [](const QString &a, const QString &b) {
        const qsizetype left = modeOrder(a);
        const qsizetype right = modeOrder(b);
        return left != right ? left < right : a < b;
    });
    for (const QString &mode : modes) {
        ModeSummary summary = summaries.value(mode);
        summary.medianSeconds = median(secondsByMode.value(mode));
        m_summaries.append(summary);
    }

    for (const QString &mode : modeNames()) {
        Trend trend{mode, {}};
        for (const TestRow &row : std::as_const(m_tests)) {
            if (row.test.mode == mode && row.percentage)
                trend.points.append({row.test.startedMs, *row.percentage, row.medianSeconds});
        }
        if (!trend.points.isEmpty())
            m_trends.append(trend);
    }

    m_factGrids = FactGrid::fromAnswers(history.answers, timesTableLevel);
}

std::optional<double> ChildProgress::median(QList<double> values)
{
    if (values.isEmpty())
        return std::nullopt;
    const qsizetype middle = values.size() / 2;
    // nth_element puts the upper middle value in place with nothing larger before it, so the lower
    // middle is the largest of those: for 4, 1, 3, 2 index 2 holds 3, the largest before it is 2,
    // and the median is 2.5.
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + middle);
    return (lower + upper) / 2.0;
}

const QStringList &ChildProgress::modeNames()
{
    // Filled once, on the first call, from the mode table's names.
    static const QStringList names = [] {
        QStringList all;
        for (const ModeInfo &row : modeTable)
            all.append(row.name.toString());
        return all;
    }();
    return names;
}

const ChildProgress::TestRow *ChildProgress::testOf(const AnswerRecord &answer) const
{
    const auto found = m_rowOfTest.constFind(answer.testId);
    return found == m_rowOfTest.cend() ? nullptr : &m_tests[*found];
}

qint64 ChildProgress::trendsFromMs(qint64 periodFromMs, bool allTests) const
{
    // With no tests, periodFromMs is used even when allTests is set.
    return allTests && !m_tests.isEmpty() ? m_tests.constFirst().test.startedMs : periodFromMs;
}
