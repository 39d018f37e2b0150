#pragma once

#include <QDateTime>

// The date and time now, from which the periods are counted.
class WallClock
{
public:
    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;
};
