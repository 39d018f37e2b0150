#pragma once

#include "platform/SoundOutput.h"

#include <QObject>
#include <QPluginLoader>

#include <memory>

// Plays through the sound module, which it loads at run time on its own thread, the window's:
// once the first window has been drawn, when prepare() says sounds will be wanted, or else at the
// first sound. Without the module, or without a sound device, it plays nothing.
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

    // Why there is no player once loading has been tried and failed; empty otherwise.
    QString errorString() const { return m_error; }

private:
    // Loads the module and makes its player. Tried once.
    void load();

    QString m_modulePath;
    // Made when loading: a loader given a file name opens it at once to read its metadata.
    std::unique_ptr<QPluginLoader> m_module;
    std::unique_ptr<SoundOutput> m_output;
    // What to get ready once the player is there.
    QStringList m_wanted;
    QString m_error;
    bool m_scheduled = false;
    bool m_tried = false;
};
