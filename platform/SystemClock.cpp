#include "platform/SystemClock.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

double SystemClock::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QString SystemClock::dateText() const
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString SystemClock::timeText() const
{
    // The locale's long time format has the seconds; the time zone it may add does not belong
    // in a diary line.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.remove(zone);
    return QLocale::system().toString(QTime::currentTime(), format.trimmed());
}
