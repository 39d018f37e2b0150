/*
 * Serves one ClassProgress::Grid to a table view: setGrid swaps the whole grid inside a model
 * reset, and data maps each view position to the fact numbers in the grid's rows and columns, then
 * derives text, colour and tool tip from that fact's share of the grid's children.
 */
#include "progress/ClassFactGridModel.h"

#include "progress/ClassExport.h"
#include "progress/DisplayText.h"
#include "progress/FactGrid.h"

#include <QColor>

void ClassFactGridModel::setGrid(const ClassProgress::Grid &grid)
{
    beginResetModel();
    m_grid = grid;
    endResetModel();
}

int ClassFactGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_grid.rows.size());
}

int ClassFactGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_grid.columns.size());
}

QVariant ClassFactGridModel::data(const QModelIndex &index, int role) const
{
    // Positions beyond the grid's lists give nothing rather than reading past them.
    if (!index.isValid() || index.row() >= m_grid.rows.size() ||
        index.column() >= m_grid.columns.size())
        return QVariant();
    // View positions are indexes into the sorted lists, while shares are keyed by the fact numbers
    // themselves; since the lists hold only numbers some child met, position 0 may stand for row
    // 2.
    const int row = m_grid.rows[index.row()];
    const int column = m_grid.columns[index.column()];
    const ClassProgress::FactShare share = m_grid.share(row, column);
    const std::optional<double> part = ClassProgress::shareOf(share, m_grid.children);
    switch (role) {
    case Qt::DisplayRole:
        return ClassExport::shareText(part);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return tr("%1: %2 of %3 children fluent (%4 tried it)")
            .arg(FactGrid(m_grid.kind).factText(row, column))
            .arg(share.fluent)
            .arg(m_grid.children)
            .arg(share.met);
    case Qt::BackgroundRole:
        return QColor(DisplayText::stateColour(ClassProgress::band(part)));
    case Qt::ForegroundRole:
        // Black text stays readable on every band colour whatever the palette.
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    case ShareRole:
        // The raw fraction from 0 to 1, not the rounded percentage: 2 of 3 children gives 0.666…
        // here and "67" on screen.
        return part ? QVariant(*part) : QVariant();
    default:
        return QVariant();
    }
}

QVariant ClassFactGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers show the grid's row fact numbers and column headers its column numbers, not
    // positions.
    const QList<int> &numbers = orientation == Qt::Vertical ? m_grid.rows : m_grid.columns;
    if (section < 0 || section >= numbers.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return numbers[section];
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
        return QStringLiteral("%1 %2")
            .arg(orientation == Qt::Vertical ? FactGrid::rowTitle(m_grid.kind)
                                             : FactGrid::columnTitle(m_grid.kind))
            .arg(numbers[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}
