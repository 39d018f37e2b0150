/*
 * Presents a list of test rows as a flat table. setTests stores the rows and builds each row's
 * display texts once. data then serves those texts, a raw key per column under SortRole, an
 * alignment, and a tooltip made of notes. The column headers come from m_columns, whose size also
 * sets the column count.
 */
#include "progress/TestsTableModel.h"

#include "progress/DisplayText.h"

namespace {

// These values are the column numbers that sortValue and data compare index.column() against.
enum Column {
    Started,
    ModeColumn,
    Practice,
    Problems,
    Right,
    Wrong,
    Percentage,
    TimeTaken,
    Median
};

// Returns a raw value, so sorting compares numbers and times rather than display text. A missing
// percentage or median becomes -1, so it sorts before every real value.
QVariant sortValue(const ChildProgress::TestRow &row, int column)
{
    switch (column) {
    case Started:
        return row.test.startedMs;
    case ModeColumn:
        return row.test.mode;
    case Problems:
        return row.answered;
    case Right:
        return row.right;
    case Wrong:
        return row.wrong;
    case Percentage:
        return row.percentage.value_or(-1.0);
    case TimeTaken:
        // Unfinished tests, which have no time, sort before the quickest finished one.
        return row.test.finished ? row.test.elapsedSeconds : -1.0;
    case Median:
        return row.medianSeconds.value_or(-1.0);
    case Practice:
        return row.test.reviewPlan;
    }
    return QVariant();
}

} // namespace

// Resets the whole model, and builds the cell texts here so that data does no formatting for each
// paint.
void TestsTableModel::setTests(const QList<ChildProgress::TestRow> &tests)
{
    beginResetModel();
    m_tests = tests;
    m_cells.clear();
    m_cells.reserve(tests.size());
    for (const ChildProgress::TestRow &row : tests)
        m_cells.append(DisplayText::testCells(row));
    endResetModel();
}

int TestsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tests.size());
}

int TestsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TestsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tests.size())
        return QVariant();
    const ChildProgress::TestRow &row = m_tests[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // value() gives an empty result, rather than reading past the end, when the row has no
        // cell for that column.
        return m_cells[index.row()].value(index.column());
    case SortRole:
        return sortValue(row, index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == Started || index.column() == ModeColumn ||
            index.column() == TimeTaken || index.column() == Practice)
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Joins one line for each note that applies. There is no tooltip for a finished test that was
    // not restarted and has no review plan.
    case Qt::ToolTipRole: {
        QStringList tips;
        if (!row.test.finished)
            tips.append(tr("Not finished: %1 of %2 problems answered")
                            .arg(row.answered)
                            .arg(row.test.problemsPlanned));
        if (row.restarted)
            tips.append(tr("Restarted: the settings were saved during this test, and its "
                           "problems were counted again from 1; the counts are of all its "
                           "answers"));
        if (row.test.reviewPlan)
            tips.append(tr("Weak facts first: the problems put the facts this child needed to "
                           "practise first, mixed with ones they knew"));
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QLatin1Char('\n')));
    }
    default:
        return QVariant();
    }
}

// Only the horizontal display text is custom; other roles and vertical headers fall back to the
// base class.
QVariant TestsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_columns.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
