/*
 * Builds a class's view from a ClassSnapshot. Each child's fact tries are turned back into
 * AnswerRecords and judged by FactGrid::fromAnswers, once for the period and once for the period
 * as it stood growthDays earlier, giving the fluent counts per child. The current grids are also
 * summed per mode into class grids that count, for each fact, the children who met it and who are
 * fluent in it. needsHelp then judges each finished row; spans gives the time stretches a class is
 * read for.
 */
#include "progress/ClassProgress.h"

#include "progress/FactGrid.h"

#include <QCollator>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

std::optional<double> percentage(int right, int answers)
{
    // No answers give no percentage rather than a division by zero; 7 right of 8 gives 87.5.
    if (answers <= 0)
        return std::nullopt;
    return 100.0 * right / answers;
}

quint64 packed(int row, int column)
{
    // The row goes in the upper 32 bits and the column in the lower, through unsigned casts so a
    // negative number fills only its own half: row 3, column 7 packs to 12884901895.
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// A child's fact grids from its latest tries, as its own views would judge them.
QList<FactGrid> gridsOf(QList<AnswerRecord> tries)
{
    // Tries are put in the order they were checked; stable, so tries at the same millisecond keep
    // their snapshot order.
    std::stable_sort(tries.begin(), tries.end(), [](const AnswerRecord &a, const AnswerRecord &b) {
        return a.checkedMs < b.checkedMs;
    });
    return FactGrid::fromAnswers(tries);
}

int fluentIn(const QList<FactGrid> &grids)
{
    int fluent = 0;
    for (const FactGrid &grid : grids)
        fluent += grid.count(FactState::Fluent);
    return fluent;
}

} // namespace

std::optional<double> ClassProgress::ChildRow::percentageThisWeek() const
{
    return percentage(rightThisWeek, answersThisWeek);
}

std::optional<double> ClassProgress::ChildRow::percentageWeekBefore() const
{
    return percentage(rightWeekBefore, answersWeekBefore);
}

ClassProgress::FactShare ClassProgress::Grid::share(int row, int column) const
{
    return shares.value(packed(row, column));
}

std::optional<double> ClassProgress::shareOf(const FactShare &share, int children)
{
    if (share.met <= 0 || children <= 0)
        return std::nullopt;
    // Divides by all children who practised the mode, not by those who met the fact: 3 fluent
    // among 4 children gives 0.75 even if only those 3 tried it.
    return double(share.fluent) / children;
}

FactState ClassProgress::band(std::optional<double> share)
{
    if (!share)
        return FactState::NotYetMet;
    if (*share >= wellKnownShare)
        return FactState::Fluent;
    if (*share >= halfKnownShare)
        return FactState::Learning;
    return FactState::NeedsPractice;
}

ClassProgress::HelpReasons ClassProgress::needsHelp(const ChildRow &row)
{
    HelpReasons reasons;
    // A child fluent in every fact met has nothing left to grow into.
    const bool allFluent = row.factsMet > 0 && row.fluent == row.factsMet;
    // With 12 fluent now and 12 earlier, 15 facts met gives NoGrowth, while 12 fluent of 12 met is
    // exempt.
    if (row.fluent <= row.fluentEarlier && !allFluent)
        reasons |= HelpReason::NoGrowth;
    // Both weeks need 10 answers, which also ensures both percentages hold values before they are
    // dereferenced; 70 % against 80 % is a fall of exactly 10 points and counts.
    if (row.answersThisWeek >= answersToCompare && row.answersWeekBefore >= answersToCompare &&
        *row.percentageThisWeek() <= *row.percentageWeekBefore() - fallPoints)
        reasons |= HelpReason::PercentageFell;
    return reasons;
}

ClassSpans ClassProgress::spans(Period period, const QDateTime &now)
{
    const auto clamped = [](qint64 ms) {
        // A period start before the epoch is raised to 0.
        return std::max<qint64>(0, ms);
    };
    const QDate today = now.toLocalTime().date();
    ClassSpans spans;
    spans.weekFromMs = Periods::startMs(Period::Last7Days, now);
    // Seven days before this week's first day: with today as day 20, this week starts on day 14
    // and the week before on day 7.
    spans.previousWeekFromMs = today.addDays(-13).startOfDay().toMSecsSinceEpoch();
    spans.periodFromMs = clamped(Periods::startMs(period, now));
    const QDateTime earlier = now.addDays(-growthDays);
    spans.earlierFromMs = clamped(Periods::startMs(period, earlier));
    // The earlier stretch ends as the day after the day growthDays back begins: with today day 20,
    // it ends at the start of day 7, so day 6 is its last.
    spans.earlierToMs = today.addDays(1 - growthDays).startOfDay().toMSecsSinceEpoch();
    return spans;
}

ClassProgress::ClassProgress(const ClassSnapshot &snapshot) : m_className(snapshot.className)
{
    // Each child's tries as answers, so that a fact is judged, and its captions read, by the
    // very code of the child's own grid.
    QHash<QString, QList<AnswerRecord>> now;
    QHash<QString, QList<AnswerRecord>> earlier;
    for (const ClassFactTries &fact : snapshot.facts) {
        // Tries are split by their earlier flag into two answer lists per child key.
        QList<AnswerRecord> &answers = (fact.earlier ? earlier : now)[fact.childKey];
        for (const FactTry &attempt : fact.tries) {
            AnswerRecord answer;
            answer.operand1 = fact.operand1;
            answer.sign = fact.sign;
            answer.operand2 = fact.operand2;
            answer.correct = attempt.right;
            answer.responseMs = attempt.responseMs;
            answer.checkedMs = attempt.checkedMs;
            answers.append(answer);
        }
    }

    // Indexed by the Mode value; rows and columns collect only fact numbers some child met, so
    // lines no child met never show.
    std::array<Grid, 4> grids;
    std::array<QSet<int>, 4> rows;
    std::array<QSet<int>, 4> columns;
    for (const ClassChildRow &child : snapshot.children) {
        ChildRow row{child};
        const QList<FactGrid> childGrids = gridsOf(now.value(child.key));
        row.fluent = fluentIn(childGrids);
        row.fluentEarlier = fluentIn(gridsOf(earlier.value(child.key)));
        for (const FactGrid &grid : childGrids) {
            Grid &classGrid = grids[size_t(grid.kind())];
            // A child counts once per mode grid it has, and that count is the divisor of every
            // share in the grid.
            ++classGrid.children;
            for (int r : grid.rows()) {
                for (int c : grid.columns()) {
                    const FactCell cell = grid.cell(r, c);
                    if (cell.state == FactState::NotYetMet)
                        continue;
                    ++row.factsMet;
                    FactShare &share = classGrid.shares[packed(r, c)];
                    ++share.met;
                    if (cell.state == FactState::Fluent)
                        ++share.fluent;
                    rows[size_t(grid.kind())].insert(r);
                    columns[size_t(grid.kind())].insert(c);
                }
            }
        }
        row.help = needsHelp(row);
        m_children.append(row);
    }

    // Walking modeTable yields the grids in mode order and skips modes no child practised; kind is
    // set here because every grid in the array starts as Addition.
    for (const ModeInfo &mode : modeTable) {
        Grid &grid = grids[size_t(mode.mode)];
        if (grid.children == 0)
            continue;
        grid.kind = mode.mode;
        grid.rows = rows[size_t(mode.mode)].values();
        grid.columns = columns[size_t(mode.mode)].values();
        // A QSet has no order, so the fact numbers are sorted for the axes.
        std::sort(grid.rows.begin(), grid.rows.end());
        std::sort(grid.columns.begin(), grid.columns.end());
        m_grids.append(grid);
    }

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps snapshot order among names the case-insensitive collator ranks equal.
    std::stable_sort(m_children.begin(), m_children.end(),
                     [&collator](const ChildRow &a, const ChildRow &b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
}
