/*
 * Picks the sound folder by checking the program's folder, then the installation's shared folder,
 * for any wave file.
 */
#include "sound/WaveFolder.h"

#include <QDir>

namespace {

bool holdsWaves(const QString &folder)
{
    return !QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files).isEmpty();
}

} // namespace

QString WaveFolder::choose(const QString &programFolder)
{
    if (holdsWaves(programFolder))
        return programFolder;
    // cleanPath folds the .. away, so /opt/x/bin gives /opt/x/share/zizodaved/sounds.
    const QString shared =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/zizodaved/sounds"));
    return holdsWaves(shared) ? shared : programFolder;
}
