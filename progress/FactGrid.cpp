/*
 * Builds one fact grid per mode from recorded answers and writes its cells as text. fromAnswers
 * sorts each answer into one of four grids by its fact's mode; add counts the tries of a fact and
 * keeps only the last Fluency::triesJudged; finish then settles each cell's state and the sorted
 * row and column numbers. Cells live in a hash keyed by the packed row and column, so a fact never
 * answered has no cell and cell returns a default-constructed FactCell for it. finish must run
 * after the last add, since the states and the row and column lists are set only there.
 */
#include "progress/FactGrid.h"
#include "progress/FluencyText.h"

#include "progress/DisplayText.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

QString tryText(const FactTry &attempt)
{
    // Milliseconds become seconds with one decimal: 2400 ms reads "right 2.4 s".
    const QString seconds = DisplayText::seconds(double(attempt.responseMs) / 1000.0);
    return attempt.right ? QCoreApplication::translate("FactGrid", "right %1 s").arg(seconds)
                         : QCoreApplication::translate("FactGrid", "wrong %1 s").arg(seconds);
}

} // namespace

std::optional<Mode> FactGrid::kindOf(const QString &sign)
{
    return Modes::fromSign(sign);
}

std::optional<Fact> FactGrid::keyOf(const AnswerRecord &answer)
{
    return Fact::fromCaptions(answer.operand1, answer.sign, answer.operand2);
}

QList<FactGrid> FactGrid::fromAnswers(const QList<AnswerRecord> &answers,
                                      std::optional<int> timesTableLevel)
{
    // The order must follow Mode's numeric values, because each answer's grid is picked with
    // grids[size_t(fact->mode)].
    std::array<FactGrid, 4> grids = {FactGrid(Mode::Addition), FactGrid(Mode::Subtraction),
                                     FactGrid(Mode::Multiplication), FactGrid(Mode::Division)};
    for (const AnswerRecord &answer : answers) {
        // Answers whose captions do not make a Fact are skipped.
        if (const std::optional<Fact> fact = keyOf(answer))
            grids[size_t(fact->mode)].add(*fact, answer);
    }
    QList<FactGrid> met;
    for (FactGrid &grid : grids) {
        // Modes without any answers are left out, so the list holds up to four grids, in mode
        // order.
        if (grid.m_cells.isEmpty())
            continue;
        // With a times-table level of 10, the multiplication grid shows every row and column from
        // 0 to 10, met or not.
        if (grid.m_kind == Mode::Multiplication && timesTableLevel)
            grid.finish(0, *timesTableLevel);
        else
            grid.finish();
        met.append(grid);
    }
    return met;
}

QString FactGrid::modeName(Mode kind)
{
    return Modes::info(kind).name.toString();
}

QString FactGrid::rowTitle(Mode kind)
{
    switch (kind) {
    case Mode::Addition:
    case Mode::Multiplication:
        return QCoreApplication::translate("FactGrid", "first number");
    case Mode::Subtraction:
        return QCoreApplication::translate("FactGrid", "number subtracted from");
    case Mode::Division:
        return QCoreApplication::translate("FactGrid", "divisor");
    }
    return QString();
}

QString FactGrid::columnTitle(Mode kind)
{
    switch (kind) {
    case Mode::Addition:
    case Mode::Multiplication:
        return QCoreApplication::translate("FactGrid", "second number");
    case Mode::Subtraction:
        return QCoreApplication::translate("FactGrid", "number subtracted");
    case Mode::Division:
        return QCoreApplication::translate("FactGrid", "quotient");
    }
    return QString();
}

quint64 FactGrid::packed(int row, int column)
{
    // Casting through quint32 keeps a negative column from filling the high half with sign bits:
    // packed(3, -1) is 0x00000003FFFFFFFF, and finish casts each half back through qint32 to get
    // -1 again.
    return (quint64(quint32(row)) << 32) | quint32(column);
}

void FactGrid::add(const Fact &fact, const AnswerRecord &answer)
{
    // operator[] creates the cell on its first try.
    FactCell &cell = m_cells[packed(fact.first, fact.second)];
    ++cell.tries;
    cell.lastTries.append({answer.correct, answer.responseMs, answer.checkedMs, answer.typed});
    // The oldest try is dropped after the append, so lastTries never holds more than triesJudged
    // while tries still counts every try.
    if (cell.lastTries.size() > Fluency::triesJudged)
        cell.lastTries.removeFirst();
}

void FactGrid::finish(int first, int last)
{
    QSet<int> rows;
    QSet<int> columns;
    // When first is greater than last, nothing is added and only the numbers that were met appear.
    for (int number = first; number <= last; ++number) {
        rows.insert(number);
        columns.insert(number);
    }
    for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
        rows.insert(int(qint32(it.key() >> 32)));
        columns.insert(int(qint32(it.key() & 0xffffffffu)));
        // The state is judged only from the kept tries, not from every try counted.
        it->state = Fluency::stateOf(it->lastTries);
    }
    m_rows = rows.values();
    m_columns = columns.values();
    std::sort(m_rows.begin(), m_rows.end());
    std::sort(m_columns.begin(), m_columns.end());
}

FactCell FactGrid::cell(int row, int column) const
{
    return m_cells.value(packed(row, column));
}

int FactGrid::count(FactState state) const
{
    // Facts not yet met have no cell, so they are counted as the grid's positions less its cells:
    // an 11 by 11 grid with 30 cells has 91.
    if (state == FactState::NotYetMet)
        return int(m_rows.size() * m_columns.size() - m_cells.size());
    return int(std::count_if(m_cells.cbegin(), m_cells.cend(),
                             [state](const FactCell &cell) { return cell.state == state; }));
}

QString FactGrid::factText(int row, int column) const
{
    switch (m_kind) {
    case Mode::Addition:
        return QStringLiteral("%1 + %2").arg(row).arg(column);
    case Mode::Subtraction:
        return QStringLiteral("%1 \u2212 %2").arg(row).arg(column);
    case Mode::Multiplication:
        return QStringLiteral("%1 \u00D7 %2").arg(row).arg(column);
    case Mode::Division:
        // A division row is the divisor and its column the quotient, so the dividend is their
        // product: row 3, column 4 reads "12 ÷ 3"; the product is taken in 64 bits so that it
        // cannot overflow.
        return QStringLiteral("%1 \u00F7 %2").arg(qint64(row) * column).arg(row);
    }
    return QString();
}

QString FactGrid::description(int row, int column) const
{
    const FactCell found = cell(row, column);
    QString text = factText(row, column) + QStringLiteral(": ") + FluencyText::name(found.state);
    if (found.lastTries.isEmpty())
        return text;
    QStringList tries;
    for (const FactTry &attempt : found.lastTries)
        tries.append(tryText(attempt));
    // One kept try takes the singular wording, more take the plural.
    return text +
           (found.lastTries.size() == 1
                ? QCoreApplication::translate("FactGrid", ", last %1 try: ")
                : QCoreApplication::translate("FactGrid", ", last %1 tries: "))
               .arg(found.lastTries.size()) +
           tries.join(QStringLiteral(", "));
}

QString FactGrid::toolTip(int row, int column) const
{
    const FactCell found = cell(row, column);
    QStringList lines{factText(row, column) + QStringLiteral(": ") +
                      FluencyText::name(found.state)};
    // The heading appears only when older tries were dropped: with 8 tries and 5 kept it reads "8
    // tries, the last 5:".
    if (found.tries > found.lastTries.size())
        lines.append(QCoreApplication::translate("FactGrid", "%1 tries, the last %2:")
                         .arg(found.tries)
                         .arg(found.lastTries.size()));
    for (const FactTry &attempt : found.lastTries) {
        QString line =
            DisplayText::dateTime(attempt.checkedMs) + QStringLiteral("  ") + tryText(attempt);
        // A wrong try also shows the answer that was typed.
        if (!attempt.right)
            line += QCoreApplication::translate("FactGrid", " (typed %1)").arg(attempt.typed);
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}
