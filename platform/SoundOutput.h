#pragma once

#include <QString>
#include <QStringList>

// Plays a wave file by path: returns at once, and a new sound cuts off the one still playing.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // These sounds will be wanted: an output may get ready for them now (load what it plays with,
    // and the files), so that the first of them is not late. Returns at once.
    virtual void prepare(const QStringList &wavePaths) { Q_UNUSED(wavePaths); }

    virtual void play(const QString &wavePath) = 0;
};
