#pragma once

#include <QString>

class SoundOutput;

// The program's short sounds: wave files from one folder, played only while the sounds switch is
// on. Every window that makes a sound shares the one switch held here.
class SoundEffects
{
public:
    SoundEffects(SoundOutput &output, const QString &folder);

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

    // Starts fileName (for example "laser.wav") from the sounds' folder when the switch is on;
    // returns at once either way.
    void play(const QString &fileName);

    QString pathOf(const QString &fileName) const;

private:
    SoundOutput &m_output;
    QString m_folder;
    bool m_enabled = false;
};
