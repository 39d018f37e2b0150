/*
 * Runs each ClassReader call on a private thread through a worker object and hands the result back
 * to the session's own thread as a signal. The constructor starts the thread and builds the reader
 * there. request() counts pending work for busyChanged and stamps each request with a per-kind
 * serial, so only the newest answer of a kind is delivered. The destructor deletes the reader on
 * its thread before stopping it.
 */
#include "history/ClassSession.h"

#include "history/ClassReader.h"

#include <QMetaObject>

#include <optional>

ClassSession::ClassSession(QObject *parent) : QObject(parent)
{
    // Registered so that classRead's argument can be queued to receivers on other threads.
    qRegisterMetaType<ClassSnapshot>();
    m_thread.setObjectName(QStringLiteral("ClassSession"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    // The worker is deleted on its own thread once the destructor's quit() ends the thread's loop.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // The reader and its connection are made on the session's thread.
    QMetaObject::invokeMethod(m_worker, [this] { m_reader = new ClassReader; });
}

ClassSession::~ClassSession()
{
    // The connection is closed on the thread that opened it, after the request running there.
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            delete m_reader;
            m_reader = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

template <typename Work, typename Done> void ClassSession::request(Kind kind, Work work, Done done)
{
    // Each kind counts its requests, and an answer is delivered only if its serial still equals
    // that count: after two readClass calls, serials 1 and 2 are issued and only answer 2 is
    // emitted.
    const quint64 serial = ++m_latest[kind];
    if (m_pending++ == 0)
        emit busyChanged(true);
    QMetaObject::invokeMethod(m_worker, [this, kind, serial, work, done] {
        // The reader's error is taken right after the work, so it belongs to this request: the one
        // thread runs requests one at a time.
        auto result = work(*m_reader);
        const QString error = m_reader->errorString();
        QMetaObject::invokeMethod(this, [this, kind, serial, result, error, done] {
            // The count drops before the stale check, so busy still falls back to false when an
            // answer is dropped.
            if (--m_pending == 0)
                emit busyChanged(false);
            if (serial != m_latest[kind])
                return;
            if (result)
                done(*result);
            else
                emit failed(error);
        });
    });
}

void ClassSession::open(const ClassServerLogin &login, const QString &password)
{
    // A newer login makes every answer of the older one stale.
    ++m_latest[Class];
    // Open's own serial is raised by request() below.
    ++m_latest[Child];
    request(
        Open,
        [login, password](ClassReader &reader) -> std::optional<QStringList> {
            if (!reader.open(login, password))
                return std::nullopt;
            return reader.classes();
        },
        [this](const QStringList &classes) { emit opened(classes); });
}

void ClassSession::readClass(const QString &className, const ClassSpans &spans)
{
    request(
        Class,
        [className, spans](ClassReader &reader) { return reader.snapshot(className, spans); },
        [this](const ClassSnapshot &snapshot) { emit classRead(snapshot); });
}

void ClassSession::readChild(const QString &className, const QString &childKey, qint64 fromMs)
{
    request(
        Child,
        [className, childKey, fromMs](ClassReader &reader) {
            return reader.history(className, childKey, fromMs);
        },
        [this, childKey](const ChildHistory &history) { emit childRead(childKey, history); });
}
