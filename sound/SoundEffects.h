#pragma once

#include <QString>

class SoundOutput;

// The program's short sounds: wave files from the program's folder, played only while the
// sounds switch is on.
class SoundEffects
{
public:
    SoundEffects(SoundOutput &output, const QString &programFolder);

    // Starts fileName (for example "laser.wav") from the program's folder when soundsOn; returns
    // at once either way.
    void play(bool soundsOn, const QString &fileName);

    QString pathOf(const QString &fileName) const;

private:
    SoundOutput &m_output;
    QString m_folder;
};
