#include "progress/HistoryWatcher.h"

#include <QFileInfo>

HistoryWatcher::HistoryWatcher(const QString &historyPath, QObject *parent)
    : QObject(parent), m_path(QFileInfo(historyPath).absoluteFilePath())
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &HistoryWatcher::changed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &HistoryWatcher::noteChange);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &HistoryWatcher::noteChange);
    watch();
}

QStringList HistoryWatcher::watched() const
{
    return m_watcher.files() + m_watcher.directories();
}

void HistoryWatcher::watch()
{
    // The folder may not exist before the first answer is recorded, nor the folders above it on
    // a new account; then the nearest folder that exists is watched, and each one below it in
    // turn as it appears.
    QString folder = QFileInfo(m_path).absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).path();
        if (above == folder)
            break;
        folder = above;
    }
    QStringList wanted{folder};
    for (const QString &file : {m_path, m_path + QStringLiteral("-wal")}) {
        if (QFileInfo::exists(file))
            wanted.append(file);
    }
    const QStringList current = watched();
    QStringList stale;
    for (const QString &path : current) {
        if (!wanted.contains(path))
            stale.append(path);
    }
    if (!stale.isEmpty())
        m_watcher.removePaths(stale);
    QStringList fresh;
    for (const QString &path : wanted) {
        if (!current.contains(path))
            fresh.append(path);
    }
    if (!fresh.isEmpty())
        m_watcher.addPaths(fresh);
}

void HistoryWatcher::noteChange()
{
    // A file that was replaced or removed drops out of the watch; a new one must join it.
    watch();
    // Started once per burst and not restarted, so a writer that never pauses still gets a
    // refresh every settleMs.
    if (!m_settle.isActive())
        m_settle.start();
}
