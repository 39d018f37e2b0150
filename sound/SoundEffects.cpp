#include "sound/SoundEffects.h"

#include "platform/SoundOutput.h"

SoundEffects::SoundEffects(SoundOutput &output, const QString &folder)
    : m_output(output), m_folder(folder)
{}

void SoundEffects::play(const QString &fileName)
{
    if (!m_enabled)
        return;
    m_output.play(pathOf(fileName));
}

QString SoundEffects::pathOf(const QString &fileName) const
{
    return m_folder + u'/' + fileName;
}
