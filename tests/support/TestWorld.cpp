/*
 * Builds one test's world inside a fresh temporary folder. The platform gets the fakes and the
 * folder, the settings store and history get files under it, and the log helpers read the file the
 * platform names.
 */
#include "TestWorld.h"

#include <QFile>
#include <QFileInfo>

TestWorld::TestWorld()
    : platform{
          dialogs,
          clock,
          random,
          processes,
          urls,
          speaker,
          folder.path(),
          ActivityLog::pathIn(folder.path()),
      },
      store(folder.filePath(QStringLiteral("config/ZizodAved/ZizodAved.ini"))),
      history(folder.filePath(QStringLiteral("data/ZizodAved/history.sqlite"))),
      sounds(soundOutput, folder.path())
{}

QByteArray TestWorld::logBytes() const
{
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestWorld::logLines() const
{
    // Splits at CR LF only; e.g. "a\r\nb\r\n" gives "a", "b" and an empty piece, and the next step
    // drops that empty piece.
    QStringList lines = QString::fromUtf8(logBytes()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QString TestWorld::logPath() const
{
    return platform.logFile;
}

QString TestWorld::settingsPath() const
{
    return store.filePath();
}

QStringList TestWorld::soundNames() const
{
    QStringList names;
    for (const QString &path : soundOutput.played)
        names.append(QFileInfo(path).fileName());
    return names;
}
