#pragma once

#include "platform/SoundOutput.h"

#include <QObject>
#include <QPluginLoader>

#include <memory>

class QThread;

// Plays through the sound module, which it loads at run time: on a worker thread once the first
// window has been drawn, when prepare() says sounds will be wanted, or else at the first sound.
// Without the module, or without a sound device, it plays nothing.
class SoundLoader : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    explicit SoundLoader(const QString &modulePath, QObject *parent = nullptr);
    ~SoundLoader() override;

    // Where the module sits for the program in programFolder: lib/zizodaved/modules/ beside the
    // program's bin/ folder, in the build tree and installed alike.
    static QString modulePathFor(const QString &programFolder);

    void prepare(const QStringList &wavePaths) override;
    void play(const QString &wavePath) override;

    // Whether the module's player is ready, so the next sound costs no loading.
    bool isReady() const { return m_output != nullptr; }

private:
    // Finishes loading on this thread, waiting for the worker if it is still at it. Tried once.
    void finishLoading();

    QPluginLoader m_module;
    std::unique_ptr<QThread> m_worker;
    std::unique_ptr<SoundOutput> m_output;
    // What to get ready once the player is there.
    QStringList m_wanted;
    bool m_preparing = false;
    bool m_finished = false;
};
