#pragma once

#include "domain/Fact.h"
#include "domain/Fluency.h"
#include "domain/Modes.h"
#include "history/HistoryRecords.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The four kinds of fact, one grid each.

// One fact's latest tries and the state they give.
struct FactCell
{
    FactState state = FactState::NotYetMet;
    int tries = 0;
    QList<FactTry> lastTries; // at most Fluency::triesJudged, oldest first
};

// The facts of one kind that a child has met, with rows and columns for the numbers met.
class FactGrid
{
public:
    explicit FactGrid(Mode kind = Mode::Addition) : m_kind(kind) {}

    // The kind a sign stands for: "+", "-", "X", "/".
    static std::optional<Mode> kindOf(const QString &sign);
    // The answer's fact, which is its place in its grid (a fact's first number is its row, its
    // second its column); nullopt for a sign of no kind, operands that are not whole numbers or
    // a division with a remainder.
    static std::optional<Fact> keyOf(const AnswerRecord &answer);
    // A grid for each kind met in the answers, in the order addition, subtraction,
    // multiplication, division; answers in the order they were checked. With timesTableLevel,
    // the times tables' grid spans 0 to that level in both directions whatever was met, so a
    // fact never tried shows as a gap.
    static QList<FactGrid> fromAnswers(const QList<AnswerRecord> &answers,
                                       std::optional<int> timesTableLevel = std::nullopt);

    static QString modeName(Mode kind);
    // What the rows and the columns count: "divisor", "quotient", ...
    static QString rowTitle(Mode kind);
    static QString columnTitle(Mode kind);

    Mode kind() const { return m_kind; }
    // The distinct numbers met, ascending.
    const QList<int> &rows() const { return m_rows; }
    const QList<int> &columns() const { return m_columns; }
    // The cell of a row and column number (not index); NotYetMet for a fact never tried.
    FactCell cell(int row, int column) const;
    int count(FactState state) const;

    // The fact as a sum: "7 × 8", "56 ÷ 7".
    QString factText(int row, int column) const;
    // One line for a screen reader: "7 × 8: fluent, last 3 tries: right 2.1 s, ...".
    QString description(int row, int column) const;
    // Several lines for the tool tip: the state and each of the last tries with its date,
    // time and response time.
    QString toolTip(int row, int column) const;

private:
    static quint64 packed(int row, int column);
    void add(const Fact &fact, const AnswerRecord &answer);
    // Rows and columns for every number from first to last as well as those met.
    void finish(int first = 0, int last = -1);

    Mode m_kind;
    QList<int> m_rows;
    QList<int> m_columns;
    QHash<quint64, FactCell> m_cells;
};
