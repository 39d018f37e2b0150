#pragma once

#include <QString>

// The system clock as the program reads it: seconds since midnight and the texts of log records.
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
};
