#pragma once

#include <QtGlobal>

// Uniform random whole numbers for the problem generator and the sound choice.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // A whole number in 0..count-1, each equally likely; count is at least 1.
    virtual quint32 below(quint32 count) = 0;
};
