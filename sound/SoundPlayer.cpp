#include "sound/SoundPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>
#include <QUrl>

namespace {

// Qt 6.4's QSoundEffect never finishes loading a wave file whose header or data stops short: the
// effect stays "loading" for good, and destroying it then blocks forever on the sample cache's
// loader thread, which would freeze the program on its way out. Such a file is treated like a
// missing one, which only costs reading its chunk headers once.
bool isCompleteWave(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;

    qint64 offset = 12;
    quint16 blockAlign = 0;
    while (offset + 8 <= size && file.seek(offset)) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return false;
        const quint32 length = qFromLittleEndian<quint32>(header.constData() + 4);
        const qint64 body = offset + 8;
        if (body + length > size)
            return false;
        if (header.startsWith("fmt ")) {
            const QByteArray format = file.read(16);
            if (length < 16 || format.size() != 16)
                return false;
            blockAlign = qFromLittleEndian<quint16>(format.constData() + 12);
        } else if (header.startsWith("data")) {
            return blockAlign > 0 && length > 0 && length % blockAlign == 0;
        }
        // Chunks are padded to an even length.
        offset = body + length + (length & 1);
    }
    return false;
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::prepare(const QStringList &wavePaths)
{
    // Without a sound device there is nothing to get ready, and each effect would say so.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    for (const QString &path : wavePaths)
        effectFor(path);
}

void SoundPlayer::play(const QString &wavePath)
{
    // Sounds answer what the child just did; one left over from an earlier answer would be
    // misleading, so it stops even when the new file turns out to be unplayable.
    if (m_playing)
        m_playing->stop();
    m_playing = effectFor(wavePath);
    // QSoundEffect decodes on its own thread, so this never waits for the file; a sound that is
    // not loaded yet starts as soon as it is. Without a sound device it plays nothing.
    if (m_playing)
        m_playing->play();
}

QSoundEffect *SoundPlayer::effectFor(const QString &wavePath)
{
    if (QSoundEffect *effect = m_effects.value(wavePath))
        return effect;
    // A missing or broken sound is silence, not an error: the drill goes on without it.
    if (!isCompleteWave(wavePath))
        return nullptr;
    auto *effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(wavePath));
    m_effects.insert(wavePath, effect);
    return effect;
}
