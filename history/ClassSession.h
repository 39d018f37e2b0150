#pragma once

#include "history/ClassRecords.h"
#include "history/ClassServerLogin.h"
#include "history/HistoryRecords.h"

#include <QObject>
#include <QStringList>
#include <QThread>

class ClassReader;

// A teacher's connection to the class server, run on a thread of its own so that a slow or
// absent server never holds up the window: each request returns at once and its answer comes
// back as a signal on the thread that made the session. Requests run one after the other; an
// answer to a request that a newer one of the same kind has replaced is dropped.
class ClassSession : public QObject
{
    Q_OBJECT
public:
    explicit ClassSession(QObject *parent = nullptr);
    // Waits for the request running, if any (at most the connection timeout).
    ~ClassSession() override;

    // Connects with the teacher's login; opened() or failed().
    void open(const ClassServerLogin &login, const QString &password);
    // Reads a class; classRead() or failed().
    void readClass(const QString &className, const ClassSpans &spans);
    // Reads one child of a class; childRead() or failed().
    void readChild(const QString &className, const QString &childKey, qint64 fromMs);

    // Whether a request is on its way.
    bool busy() const { return m_pending > 0; }

signals:
    void opened(const QStringList &classes);
    void classRead(const ClassSnapshot &snapshot);
    void childRead(const QString &childKey, const ChildHistory &history);
    void failed(const QString &message);
    void busyChanged(bool busy);

private:
    enum Kind { Open, Class, Child, Kinds };
    // Runs work on the session's thread, and what it returns back on this one unless a newer
    // request of the kind came meanwhile.
    template <typename Work, typename Done> void request(Kind kind, Work work, Done done);

    QThread m_thread;
    QObject *m_worker = nullptr;     // lives on m_thread
    ClassReader *m_reader = nullptr; // used on m_thread only
    quint64 m_latest[Kinds] = {};
    int m_pending = 0;
};
