#pragma once

#include <QString>

// Plays a wave file by path: returns at once, and a new sound cuts off the one still playing.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    virtual void play(const QString &wavePath) = 0;
};
