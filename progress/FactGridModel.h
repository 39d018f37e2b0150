#pragma once

#include "progress/FactGrid.h"

#include <QAbstractTableModel>

class QTableView;

// One fact grid as a table: a row per first number (or divisor, or number subtracted from), a
// column per second number (or quotient, or number subtracted). Each cell shows its state's
// symbol on its state's colour, and tells a screen reader the fact, the state and the last tries.
class FactGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The cell's FactState as an int.
    static constexpr int StateRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // Lays a view of a fact grid (a child's or a class's) out in square cells of one size.
    static void squareCells(QTableView *view);

    void setGrid(const FactGrid &grid);
    const FactGrid &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    FactGrid m_grid;
};
