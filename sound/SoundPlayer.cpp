#include "sound/SoundPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString &wavePath)
{
    if (m_playing)
        m_playing->stop();
    m_playing = nullptr;
    if (!QFileInfo(wavePath).isFile())
        return;
    QSoundEffect *&effect = m_effects[wavePath];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(wavePath));
    }
    effect->play();
    m_playing = effect;
}
