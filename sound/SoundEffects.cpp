#include "sound/SoundEffects.h"

#include "platform/SoundOutput.h"

SoundEffects::SoundEffects(SoundOutput &output, const QString &programFolder)
    : m_output(output), m_folder(programFolder)
{}

void SoundEffects::play(bool soundsOn, const QString &fileName)
{
    if (!soundsOn)
        return;
    m_output.play(pathOf(fileName));
}

QString SoundEffects::pathOf(const QString &fileName) const
{
    return m_folder + u'/' + fileName;
}
