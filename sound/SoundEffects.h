#pragma once

#include <QString>
#include <QStringList>

class SoundOutput;

// The program's short sounds: wave files from one folder, played only while the sounds switch is
// on. Every window that makes a sound shares the one switch held here.
class SoundEffects
{
public:
    SoundEffects(SoundOutput &output, const QString &folder);

    // Turning the switch on lets the output get ready for the program's sounds.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // Starts fileName (for example "laser.wav") from the sounds' folder when the switch is on;
    // returns at once either way.
    void play(const QString &fileName);

    QString pathOf(const QString &fileName) const;

    // The file names of every sound the program plays.
    static const QStringList &fileNames();

private:
    SoundOutput &m_output;
    QString m_folder;
    bool m_enabled = false;
};
