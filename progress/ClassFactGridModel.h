#pragma once

#include "progress/ClassProgress.h"

#include <QAbstractTableModel>

// One mode's facts across a class as a table laid out like a child's grid: each cell shows the
// percentage of the children who practised the mode that are fluent in the fact, on the colour
// of its band, and tells a screen reader and the tool tip how many children that is.
class ClassFactGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The cell's share as a double, or nothing for a fact no child tried.
    static constexpr int ShareRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setGrid(const ClassProgress::Grid &grid);
    const ClassProgress::Grid &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    ClassProgress::Grid m_grid;
};
