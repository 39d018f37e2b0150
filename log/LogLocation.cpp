#include "log/LogLocation.h"

#include "log/ActivityLog.h"

#include <QDir>
#include <QFileInfo>

namespace {

// QFileInfo asks the system (access(2)) rather than reading the permission bits, so a read-only
// mount counts as not writable and root's writes count as allowed.
bool canWriteLog(const QString &path)
{
    const QFileInfo log(path);
    if (log.exists())
        return log.isFile() && log.isWritable();
    const QFileInfo folder(log.absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace

QString LogLocation::choose(const QString &programFolder, const QString &stateHome,
                            const QString &home)
{
    const QString besideProgram = ActivityLog::pathIn(programFolder);
    if (canWriteLog(besideProgram))
        return besideProgram;

    // Qt 6.4 has no standard location for state (QStandardPaths learnt it in 6.7), so the XDG
    // rule is followed here.
    const QString base =
        QDir::isAbsolutePath(stateHome) ? stateHome : home + QStringLiteral("/.local/state");
    const QString folder = QDir::cleanPath(base + QStringLiteral("/ZizodAved"));
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return ActivityLog::pathIn(folder);
}

QString LogLocation::forCurrentUser(const QString &programFolder)
{
    return choose(programFolder, qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
}
