/*
 * Puts a sounds switch in front of a SoundOutput. Turning the switch on hands the output the full
 * paths of all nine sounds to prepare, and play passes a path on only while the switch is on.
 */
#include "sound/SoundEffects.h"

#include "platform/SoundOutput.h"

SoundEffects::SoundEffects(SoundOutput &output, const QString &folder)
    : m_output(output), m_folder(folder)
{}

void SoundEffects::setEnabled(bool on)
{
    m_enabled = on;
    // Turning the switch off tells the output nothing; play simply stops passing calls on.
    if (!on)
        return;
    QStringList paths;
    for (const QString &name : fileNames())
        paths.append(pathOf(name));
    m_output.prepare(paths);
}

void SoundEffects::play(const QString &fileName)
{
    if (!m_enabled)
        return;
    m_output.play(pathOf(fileName));
}

const QStringList &SoundEffects::fileNames()
{
    // The list is built once, on the first call, and shared by every later one.
    static const QStringList names = {
        QStringLiteral("laser.wav"),    QStringLiteral("correct1.wav"),
        QStringLiteral("correct2.wav"), QStringLiteral("correct3.wav"),
        QStringLiteral("doh1.wav"),     QStringLiteral("doh2.wav"),
        QStringLiteral("doh3.wav"),     QStringLiteral("clap.wav"),
        QStringLiteral("ricochet.wav"),
    };
    return names;
}

QString SoundEffects::pathOf(const QString &fileName) const
{
    // With folder "sounds", "laser.wav" becomes "sounds/laser.wav".
    return m_folder + u'/' + fileName;
}
