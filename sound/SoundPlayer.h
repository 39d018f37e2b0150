#pragma once

#include "platform/SoundOutput.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// Plays wave files through QSoundEffect: the call returns at once, a new sound cuts off the one
// still playing, and a missing or broken file or a machine without sound plays nothing.
class SoundPlayer : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Loads the files, each on the effect that will play it.
    void prepare(const QStringList &wavePaths) override;
    void play(const QString &wavePath) override;

private:
    // The cached effect for wavePath, made on first use; nullptr when the file cannot be played.
    QSoundEffect *effectFor(const QString &wavePath);

    // One effect per file, kept loaded so replaying a sound starts at once.
    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
};
