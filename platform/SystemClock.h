#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>

// The real clock, in local time and the system locale.
class SystemClock : public Clock
{
public:
    SystemClock();

    double secondsSinceMidnight() const override;
    QString dateText() const override;
    QString timeText() const override;
    QDateTime now() const override;
    qint64 monotonicMs() const override;

private:
    QElapsedTimer m_stopwatch;
};
