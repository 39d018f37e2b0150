#include "sound/SoundLoader.h"

#include "platform/FirstDrawing.h"
#include "sound/SoundModuleInterface.h"

#include <QDir>

SoundLoader::SoundLoader(const QString &modulePath, QObject *parent)
    : QObject(parent), m_modulePath(modulePath)
{}

SoundLoader::~SoundLoader()
{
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
    if (m_tried) {
        if (m_output)
            m_output->prepare(m_wanted);
        return;
    }
    if (m_scheduled)
        return;
    m_scheduled = true;
    // Loading Qt Multimedia maps some twenty libraries: done once the child can see the first
    // window and is reading it or typing a name, rather than before the window can show.
    FirstDrawing::then(this, [this] { load(); });
}

void SoundLoader::play(const QString &wavePath)
{
    load();
    if (m_output)
        m_output->play(wavePath);
}

void SoundLoader::load()
{
    if (m_tried)
        return;
    m_tried = true;
    m_module = std::make_unique<QPluginLoader>(m_modulePath);
    if (auto *module = qobject_cast<SoundModuleInterface *>(m_module->instance())) {
        m_output = module->createOutput();
        if (!m_wanted.isEmpty())
            m_output->prepare(m_wanted);
        return;
    }
    // Silence, as for a missing wave file; said once, for whoever looks into why.
    m_error = m_modulePath + QStringLiteral(": ") + m_module->errorString();
    qWarning("No sounds: %s", qPrintable(m_error));
}
