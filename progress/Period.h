#pragma once

#include <QDateTime>
#include <QString>

#include <array>

// The stretches of time the progress program shows, counted in whole local days.
enum class Period { Last7Days, Last30Days, All };

namespace Periods {

constexpr std::array<Period, 3> all = {Period::Last7Days, Period::Last30Days, Period::All};

// "Last 7 days", as the chooser shows it.
QString title(Period period);
// A stable word for the remembered choice: "last7days", "last30days", "all".
QString key(Period period);
// The period a remembered word names; fallback for anything else.
Period fromKey(const QString &key, Period fallback);

// The first instant of the period in ms since the epoch: local midnight at the start of the
// earliest of its days (today counts as one), or the lowest value for All.
qint64 startMs(Period period, const QDateTime &now);

} // namespace Periods
