/*
 * Presents one FactGrid as a Qt table model. Row and column indexes are positions in the grid's
 * rows() and columns() lists, and data() and headerData() turn them back into numbers before they
 * ask the grid. setGrid replaces the whole grid inside a model reset, so views drop what they held
 * for the old one.
 */
#include "progress/FactGridModel.h"

#include "progress/DisplayText.h"
#include "progress/FluencyText.h"

#include <QColor>
#include <QHeaderView>
#include <QTableView>

namespace {

// The grid's cells are square and just wide enough for three digits in the header, so the times
// tables up to 30 x 30 show whole in a full-screen window and scroll in a smaller one.
constexpr int factCellSize = 30;

} // namespace

void FactGridModel::squareCells(QTableView *view)
{
    // Both headers get the same fixed size, which is what makes each cell square. Fixed mode also
    // stops a section being dragged wider.
    for (QHeaderView *header : {view->horizontalHeader(), view->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultSectionSize(factCellSize);
        header->setMinimumSectionSize(factCellSize);
        header->setDefaultAlignment(Qt::AlignCenter);
    }
}

void FactGridModel::setGrid(const FactGrid &grid)
{
    beginResetModel();
    m_grid = grid;
    endResetModel();
}

int FactGridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no children, so any valid parent gets zero rows; columnCount does the same.
    return parent.isValid() ? 0 : int(m_grid.rows().size());
}

int FactGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_grid.columns().size());
}

QVariant FactGridModel::data(const QModelIndex &index, int role) const
{
    // Guards against an index that points past the current grid's lists.
    if (!index.isValid() || index.row() >= m_grid.rows().size() ||
        index.column() >= m_grid.columns().size())
        return QVariant();
    // With rows() {0, 3, 7}, index row 2 gives the row number 7, since cell() is keyed by numbers,
    // not positions.
    const int row = m_grid.rows()[index.row()];
    const int column = m_grid.columns()[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return FluencyText::symbol(m_grid.cell(row, column).state);
    case Qt::AccessibleTextRole:
        return m_grid.description(row, column);
    case Qt::ToolTipRole:
        return m_grid.toolTip(row, column);
    case Qt::BackgroundRole:
        return QColor(DisplayText::stateColour(m_grid.cell(row, column).state));
    case Qt::ForegroundRole:
        // The colours are light; black stays readable on all of them in any desktop theme.
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    // Lets a caller read the state without parsing the symbol.
    case StateRole:
        return int(m_grid.cell(row, column).state);
    default:
        return QVariant();
    }
}

QVariant FactGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers label rows and horizontal ones columns; the tool tip pairs the axis title
    // with the number.
    const QList<int> &numbers = orientation == Qt::Vertical ? m_grid.rows() : m_grid.columns();
    if (section < 0 || section >= numbers.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return numbers[section];
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        const Mode kind = m_grid.kind();
        return QStringLiteral("%1 %2")
            .arg(orientation == Qt::Vertical ? FactGrid::rowTitle(kind)
                                             : FactGrid::columnTitle(kind))
            .arg(numbers[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
