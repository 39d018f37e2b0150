#pragma once

#include "history/ClassServerConfig.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// Delivers the records waiting in the answer history's outbox to the class server, on a thread
// of its own: the history file and Qt's PostgreSQL connection are opened, used and closed on that
// thread only, so the window's thread never waits for the server. Each batch goes to the server
// in one transaction of INSERT ... ON CONFLICT DO NOTHING, and leaves the outbox only once the
// server has committed it: a courier killed between the two sends the batch again, and the
// server keeps one copy. A server that is away (stopped, unreachable, restarting) is tried again
// after a pause that doubles up to a ceiling; a lost connection shows only when a statement
// fails, and is then made afresh. A server that refuses the configuration (wrong password,
// certificate, role or class) is a problem for whoever starts the program, told once.
class ClassCourier
{
public:
    struct Timing
    {
        int firstRetryMs = 500;
        // The longest pause while the server is away, so that every record is on the server
        // within this (and a connection's set-up) of its return.
        int longestRetryMs = 4000;
        // The pause while the configuration is refused: the administrator is fixing it.
        int refusedRetryMs = 60000;
        int batchSize = 500;
    };
    using ProblemHandler = std::function<void(const QString &message)>;

    // Delivers the outbox of the history file at historyPath, as config says. Nothing happens
    // before start().
    ClassCourier(const ClassServerConfig &config, const QString &historyPath, Timing timing);
    ClassCourier(const ClassServerConfig &config, const QString &historyPath);
    // Stops the thread; what was not delivered stays in the outbox for the next start.
    ~ClassCourier();

    ClassCourier(const ClassCourier &) = delete;
    ClassCourier &operator=(const ClassCourier &) = delete;

    // Called on the thread that made the courier, once, the first time the server refuses the
    // configuration, with a text that names the settings file and never the password.
    void setProblemHandler(ProblemHandler handler);

    // Starts the thread, which delivers what the outbox holds from earlier runs at once.
    void start();
    // From any thread: a record is waiting. Returns at once.
    void wake();

    // Records the server has committed since start, and failed attempts, for tests and
    // benchmarks.
    qint64 deliveredRecords() const { return m_delivered.load(); }
    qint64 failedAttempts() const { return m_failures.load(); }

private:
    class Worker;

    QThread m_thread;
    Worker *m_worker = nullptr; // lives on m_thread; deleted there
    QObject m_home;             // the making thread's context, for the problem handler
    ProblemHandler m_problem;
    std::atomic<qint64> m_delivered = 0;
    std::atomic<qint64> m_failures = 0;
};
