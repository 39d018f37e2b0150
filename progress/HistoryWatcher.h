#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when the practice program has written to the history file: it watches the file, its
// write-ahead journal and the folder they are in (which is how it sees either appear), and
// gathers a burst of changes into one signal a short moment after the first of them.
class HistoryWatcher : public QObject
{
    Q_OBJECT
public:
    // How long a burst of changes is gathered before changed() is emitted.
    static constexpr int settleMs = 150;

    explicit HistoryWatcher(const QString &historyPath, QObject *parent = nullptr);

    // Files and folders currently watched.
    QStringList watched() const;

signals:
    void changed();

private:
    void watch();
    void noteChange();

    QString m_path;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
