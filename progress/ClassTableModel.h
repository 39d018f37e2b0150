#pragma once

#include "progress/ClassExport.h"
#include "progress/ClassProgress.h"

#include <QAbstractTableModel>

// The class's children as a table: name, tests this week, percentage right this week and the
// week before, fluent facts now and two weeks earlier, and why the child needs help. SortRole
// gives each cell a value that sorts as the column means.
class ClassTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole;
    // The child's key, on every cell.
    static constexpr int ChildKeyRole = Qt::UserRole + 1;
    enum Column { Name, Tests, Right, RightBefore, Fluent, FluentEarlier, Help, Columns };

    using QAbstractTableModel::QAbstractTableModel;

    void setChildren(const QList<ClassProgress::ChildRow> &children);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ClassProgress::ChildRow> m_children;
    // The headings, in the language of the program when the model is made.
    const QStringList m_columns = ClassExport::childColumns();
};
