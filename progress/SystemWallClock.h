#pragma once

#include "progress/WallClock.h"

// The system's clock in local time.
class SystemWallClock : public WallClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
