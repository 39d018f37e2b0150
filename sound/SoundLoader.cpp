#include "sound/SoundLoader.h"

#include "platform/FirstDrawing.h"
#include "sound/SoundModuleInterface.h"

#include <QDir>
#include <QThread>

SoundLoader::SoundLoader(const QString &modulePath, QObject *parent)
    : QObject(parent), m_module(modulePath)
{}

SoundLoader::~SoundLoader()
{
    if (m_worker)
        m_worker->wait();
    // The player goes before the module; the module itself stays loaded until the program ends,
    // as Qt keeps plugins, so nothing of it can be called after it is gone.
    m_output.reset();
}

QString SoundLoader::modulePathFor(const QString &programFolder)
{
    // Without a suffix, so the loader adds the platform's own.
    return QDir::cleanPath(programFolder + QStringLiteral("/../lib/zizodaved/modules/zizodsound"));
}

void SoundLoader::prepare(const QStringList &wavePaths)
{
    m_wanted = wavePaths;
    if (m_finished) {
        if (m_output)
            m_output->prepare(m_wanted);
        return;
    }
    if (m_preparing)
        return;
    m_preparing = true;
    // Loading Qt Multimedia maps some twenty libraries: work for the second core, once the child
    // can see the first window, rather than for the first window to wait on.
    FirstDrawing::then(this, [this] {
        if (m_finished)
            return;
        // The worker only maps the module; this thread makes the player, which must live here.
        m_worker.reset(QThread::create([this] { m_module.load(); }));
        connect(m_worker.get(), &QThread::finished, this, &SoundLoader::finishLoading);
        m_worker->start();
    });
}

void SoundLoader::play(const QString &wavePath)
{
    finishLoading();
    if (m_output)
        m_output->play(wavePath);
}

void SoundLoader::finishLoading()
{
    if (m_finished)
        return;
    // Nothing touches the loader while the worker may be using it.
    if (m_worker)
        m_worker->wait();
    m_finished = true;
    if (auto *module = qobject_cast<SoundModuleInterface *>(m_module.instance())) {
        m_output = module->createOutput();
        if (!m_wanted.isEmpty())
            m_output->prepare(m_wanted);
        return;
    }
    // Silence, as for a missing wave file; said once, for whoever looks into why.
    qWarning("No sounds: %s", qPrintable(m_module.errorString()));
}
