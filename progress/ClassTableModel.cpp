/*
 * Presents ClassProgress::ChildRow values as the children table, one row per child and one Column
 * per field. DisplayRole gives the shown text, SortRole a value a sort proxy can compare, and
 * ChildKeyRole lets any cell lead back to its child.
 */
#include "progress/ClassTableModel.h"

#include "progress/ClassExport.h"
#include "progress/DisplayText.h"

#include <QColor>

void ClassTableModel::setChildren(const QList<ClassProgress::ChildRow> &children)
{
    beginResetModel();
    m_children = children;
    endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_children.size());
}

int ClassTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant ClassTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_children.size())
        return QVariant();
    const ClassProgress::ChildRow &child = m_children[index.row()];
    if (role == ChildKeyRole)
        return child.key;
    // Any help reason tints the whole row in the NeedsPractice colour, with black text so it stays
    // readable.
    if (role == Qt::BackgroundRole && child.help)
        return QColor(DisplayText::stateColour(FactState::NeedsPractice));
    if (role == Qt::ForegroundRole && child.help)
        return QColor(Qt::black);
    if (role == Qt::TextAlignmentRole)
        return index.column() == Name || index.column() == Help
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != SortRole)
        return QVariant();
    const bool sorting = role == SortRole;
    // For sorting, a missing percentage becomes -1 so it ranks below 0 %; shown, it goes through
    // DisplayText::percent.
    const auto percent = [sorting](std::optional<double> value) -> QVariant {
        if (sorting)
            return value ? *value : -1.0;
        return DisplayText::percent(value);
    };
    switch (index.column()) {
    case Name:
        // Both roles give the display name, so the table sorts by the name as shown.
        return DisplayText::childName(child.name);
    case Tests:
        return child.testsThisWeek;
    case Right:
        return percent(child.percentageThisWeek());
    case RightBefore:
        return percent(child.percentageWeekBefore());
    case Fluent:
        return child.fluent;
    case FluentEarlier:
        return child.fluentEarlier;
    case Help:
        return ClassExport::helpText(child.help);
    default:
        return QVariant();
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Only horizontal display headings come from m_columns; out-of-range sections give nothing.
    return section >= 0 && section < m_columns.size() ? QVariant(m_columns[section]) : QVariant();
}
