#include "TestWorld.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

TestWorld::TestWorld()
    : platform{
          dialogs,
          clock,
          random,
          processes,
          urls,
          soundOutput,
          folder.path(),
          ActivityLog::pathIn(folder.path()),
      },
      store(folder.filePath(QStringLiteral("config/ZizodAved/ZizodAved.ini"))),
      sounds(soundOutput, folder.path())
{}

QByteArray TestWorld::logBytes() const
{
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestWorld::logLines() const
{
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

void verifyNoWindowsOpen()
{
    QStringList open;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            open.append(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
    }
    QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("windows left open: ") + open.join(u", ")));
}
