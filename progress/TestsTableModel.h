#pragma once

#include "progress/ChildProgress.h"
#include "progress/DisplayText.h"

#include <QAbstractTableModel>

// The tests table: one row per test, the columns of DisplayText::testColumns(). SortRole gives
// each cell a value that sorts as the column means (time, count, percentage), not as text.
class TestsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setTests(const QList<ChildProgress::TestRow> &tests);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ChildProgress::TestRow> m_tests;
    QList<QStringList> m_cells; // the texts, worked out once per refresh
    // The headings, in the language of the program when the model is made.
    const QStringList m_columns = DisplayText::testColumns();
};
