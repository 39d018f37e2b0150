#pragma once

#include "platform/Clock.h"

// The real clock, in local time and the system locale.
class SystemClock : public Clock
{
public:
    double secondsSinceMidnight() const override;
    QString dateText() const override;
    QString timeText() const override;
};
