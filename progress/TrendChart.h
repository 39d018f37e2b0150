#pragma once

#include "progress/ChildProgress.h"

#include <QChartView>

// One mode's trend: the percentage right (left axis) and the median seconds per answer (right
// axis) of each test, a point per test, against the date it started.
class TrendChart : public QChartView
{
    Q_OBJECT
public:
    explicit TrendChart(const ChildProgress::Trend &trend, QWidget *parent = nullptr);
};
