#pragma once

#include <QDateTime>
#include <QString>

// The system clock as the program reads it: seconds since midnight and the texts of log records,
// the moment in time for the answer history, and a stopwatch for response times.
class Clock
{
public:
    virtual ~Clock() = default;

    // Seconds since local midnight, with fraction.
    virtual double secondsSinceMidnight() const = 0;
    // Today's date as the locale's short numeric date.
    virtual QString dateText() const = 0;
    // The time of day with hours, minutes and seconds in the locale's form.
    virtual QString timeText() const = 0;
    // Now, in local time with its offset from UTC.
    virtual QDateTime now() const = 0;
    // Milliseconds from a fixed start that only ever go forward: unlike now(), untouched when the
    // wall clock is set or the summer time changes, so the difference of two readings is a
    // duration.
    virtual qint64 monotonicMs() const = 0;
};
