#include "progress/TrendChart.h"

#include "progress/DisplayText.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr qint64 msPerHour = 3600 * 1000;
constexpr qint64 msPerDay = 24 * msPerHour;

QLineSeries *series(const QString &name, QChart *chart)
{
    auto *line = new QLineSeries(chart);
    line->setName(name);
    line->setPointsVisible(true);
    line->setMarkerSize(6);
    chart->addSeries(line);
    return line;
}

// The mode's name in the program's language; a test recorded without a mode has none.
QString title(const ChildProgress::Trend &trend)
{
    return trend.mode.isEmpty() ? QString() : DisplayText::mode(trend.mode);
}

} // namespace

QChart *TrendChart::makeChart(const ChildProgress::Trend &trend, qint64 fromMs, qint64 toMs)
{
    auto *chart = new QChart;
    chart->setTitle(title(trend));
    // Numbers and dates on the axes as the rest of the window writes them.
    if (DisplayText::localForms()) {
        chart->setLocalizeNumbers(true);
        chart->setLocale(QLocale());
    }
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    chart->setTitleFont(titleFont);
    chart->legend()->setAlignment(Qt::AlignBottom);

    QList<QPointF> percentages;
    QList<QPointF> medians;
    double slowest = 0.0;
    for (const ChildProgress::TrendPoint &point : trend.points) {
        percentages.append(QPointF(double(point.startedMs), point.percentage));
        if (point.medianSeconds) {
            medians.append(QPointF(double(point.startedMs), *point.medianSeconds));
            slowest = std::max(slowest, *point.medianSeconds);
        }
    }
    QLineSeries *percentSeries = series(tr("Percentage right"), chart);
    percentSeries->replace(percentages);
    QLineSeries *medianSeries = series(tr("Median seconds per answer"), chart);
    medianSeries->replace(medians);
    // Dashed, so the two lines differ in more than their colour.
    QPen dashed = medianSeries->pen();
    dashed.setStyle(Qt::DashLine);
    dashed.setWidthF(2.0);
    medianSeries->setPen(dashed);

    // A test dated after "now" (a clock put right since) still gets its point on the axis.
    qint64 first =
        trend.points.isEmpty() ? fromMs : std::min(fromMs, trend.points.front().startedMs);
    qint64 last = trend.points.isEmpty() ? toMs : std::max(toMs, trend.points.back().startedMs);
    // Within the instants a history can hold (the reader leaves any other out), so that the
    // arithmetic below stays far from overflowing whatever it is given.
    first = std::clamp(first, HistoryLimits::earliestMs, HistoryLimits::latestMs);
    last = std::clamp(last, first, HistoryLimits::latestMs);
    // A single test, or tests within a few hours, still get a readable stretch of axis.
    if (last - first < msPerDay) {
        first -= msPerDay / 2;
        last += msPerDay / 2;
    }
    // No point sits on the edge of the chart, where its marker would be cut in half and the
    // first day's points would stand on the axis: a twentieth of the stretch on either side.
    const qint64 margin = (last - first) / 20;
    first -= margin;
    last += margin;
    auto *time = new QDateTimeAxis(chart);
    time->setFormat(DisplayText::axisDateFormat(last - first > 2 * msPerDay));
    time->setTitleText(tr("Test started"));
    time->setTickCount(6);
    time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    chart->addAxis(time, Qt::AlignBottom);

    auto *percent = new QValueAxis(chart);
    percent->setRange(0, 100);
    percent->setLabelFormat(QStringLiteral("%d"));
    percent->setTitleText(tr("% right"));
    chart->addAxis(percent, Qt::AlignLeft);

    auto *seconds = new QValueAxis(chart);
    seconds->setRange(0, std::max(1.0, slowest * 1.1));
    seconds->setTickCount(5);
    seconds->applyNiceNumbers();
    seconds->setLabelFormat(QStringLiteral("%.1f"));
    seconds->setTitleText(tr("seconds"));
    chart->addAxis(seconds, Qt::AlignRight);

    percentSeries->attachAxis(time);
    percentSeries->attachAxis(percent);
    medianSeries->attachAxis(time);
    medianSeries->attachAxis(seconds);

    return chart;
}

// The chart goes to the base class's constructor: a view made without one makes a chart of its
// own, which setChart() would then let go of without deleting it.
TrendChart::TrendChart(const ChildProgress::Trend &trend, qint64 fromMs, qint64 toMs,
                       QWidget *parent)
    : QChartView(makeChart(trend, fromMs, toMs), parent)
{
    setObjectName(QStringLiteral("trendChart") + trend.mode);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(280);
    setAccessibleName(tr("%1 trend").arg(title(trend)));
    setAccessibleDescription(tr("Percentage right and median seconds per answer for %n test(s)",
                                nullptr, int(trend.points.size())));
}
