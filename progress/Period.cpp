/*
 * Names the three periods, gives each one a stored key, and turns each into a start time. The keys
 * are what the settings file keeps, so renaming one makes a remembered choice fall back to the
 * default.
 */
#include "progress/Period.h"

#include <QCoreApplication>

#include <limits>

namespace Periods {

QString title(Period period)
{
    switch (period) {
    case Period::Last7Days:
        return QCoreApplication::translate("Periods", "Last 7 days");
    case Period::Last30Days:
        return QCoreApplication::translate("Periods", "Last 30 days");
    case Period::All:
        return QCoreApplication::translate("Periods", "All");
    }
    return QString();
}

QString key(Period period)
{
    switch (period) {
    case Period::Last7Days:
        return QStringLiteral("last7days");
    case Period::Last30Days:
        return QStringLiteral("last30days");
    case Period::All:
        return QStringLiteral("all");
    }
    return QString();
}

Period fromKey(const QString &text, Period fallback)
{
    // This is a linear scan over the three periods. An empty, unknown or hand-edited word yields
    // fallback.
    for (Period period : all) {
        if (text == key(period))
            return period;
    }
    return fallback;
}

qint64 startMs(Period period, const QDateTime &now)
{
    int days = 0;
    switch (period) {
    case Period::Last7Days:
        days = 7;
        break;
    case Period::Last30Days:
        days = 30;
        break;
    case Period::All:
        // The lowest qint64 puts every recorded time after the start, so nothing is cut off.
        return std::numeric_limits<qint64>::min();
    }
    // startOfDay rather than midnight by hand: on a day whose clocks jump at midnight, the day
    // starts at the first time that exists.
    const QDate today = now.toLocalTime().date();
    // Today counts as one of the days. For Last7Days, 1 - 7 = -6, so the period starts at the
    // local start of the day six days before today.
    return today.addDays(1 - days).startOfDay().toMSecsSinceEpoch();
}

} // namespace Periods
