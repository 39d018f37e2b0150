#pragma once

#include "platform/RandomSource.h"

#include <QRandomGenerator>

// One generator seeded once from the system's entropy, so draws made in the same clock tick
// are still independent.
class SystemRandom : public RandomSource
{
public:
    SystemRandom();
    quint32 below(quint32 count) override;

private:
    QRandomGenerator m_generator;
};
