#include "platform/SystemClock.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

SystemClock::SystemClock()
{
    m_stopwatch.start();
}

double SystemClock::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QString SystemClock::dateText() const
{
    // The locale's short date, as long as it is all numbers; some locales (the C locale among
    // them) spell the month out even in their short form, and get the ISO date instead.
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (format.contains(QLatin1String("MMM")) || format.contains(QLatin1String("ddd")))
        format = QStringLiteral("yyyy-MM-dd");
    return QLocale::system().toString(QDate::currentDate(), format);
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

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::monotonicMs() const
{
    return m_stopwatch.elapsed();
}
