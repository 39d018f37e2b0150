#pragma once

#include "progress/ChildProgress.h"

#include <QChartView>

// One mode's trend: the percentage right (left axis) and the median seconds per answer (right
// axis) of each test, a point per test, against the date it started. The charts of one window
// share their time axis, fromMs to toMs, so the modes can be compared at a glance.
class TrendChart : public QChartView
{
    Q_OBJECT
public:
    TrendChart(const ChildProgress::Trend &trend, qint64 fromMs, qint64 toMs,
               QWidget *parent = nullptr);

private:
    static QChart *makeChart(const ChildProgress::Trend &trend, qint64 fromMs, qint64 toMs);
};
