#include "history/ClassCourier.h"

#include "history/HistorySchema.h"
#include "history/SqlConnections.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QVariant>

#include <array>

namespace {

// What the outbox's kind column says a waiting record is. The outbox holds the record's row id
// only; the record itself is read from its table when it goes.
enum class OutboxKind { Test = 0, Answer = 1, TestEnd = 2 };

// A batch's records of one kind, read from the history file and handed to the server as one JSON
// array: one statement a table a batch, whatever the batch's size, so a slow server costs a few
// round trips a batch rather than one a record.
struct Table
{
    OutboxKind kind;
    // The local rows as JSON objects whose keys are the server's columns.
    const char *localQuery;
    const char *serverTable;
    const char *columns;
};

constexpr std::array tables{
    Table{OutboxKind::Test,
          "SELECT t.test_uuid, t.machine, t.child_name, t.child_key, t.mode, t.started_at, "
          "t.started_ms, t.problems_planned FROM outbox o JOIN tests t ON t.id = o.row_id "
          "WHERE o.kind = 0 AND o.seq BETWEEN ? AND ? ORDER BY o.seq",
          "tests",
          "test_uuid, class, machine, child_name, child_key, mode, started_at, started_ms, "
          "problems_planned"},
    Table{OutboxKind::Answer,
          "SELECT a.answer_uuid, t.test_uuid, a.machine, a.problem_number, a.operand1, a.sign, "
          "a.operand2, a.typed, a.expected, a.correct, a.shown_at, a.checked_at, a.checked_ms, "
          "a.response_ms FROM outbox o JOIN answers a ON a.id = o.row_id "
          "JOIN tests t ON t.id = a.test_id WHERE o.kind = 1 AND o.seq BETWEEN ? AND ? "
          "ORDER BY o.seq",
          "answers",
          "answer_uuid, test_uuid, class, machine, problem_number, operand1, sign, operand2, "
          "typed, expected, correct, shown_at, checked_at, checked_ms, response_ms"},
    Table{OutboxKind::TestEnd,
          "SELECT t.test_uuid, e.machine, e.ended_at, e.ended_ms, e.problems_answered, "
          "e.right_count, e.wrong_count, e.percentage, e.time_taken, e.elapsed_seconds "
          "FROM outbox o JOIN test_ends e ON e.test_id = o.row_id "
          "JOIN tests t ON t.id = e.test_id WHERE o.kind = 2 AND o.seq BETWEEN ? AND ? "
          "ORDER BY o.seq",
          "test_ends",
          "test_uuid, class, machine, ended_at, ended_ms, problems_answered, right_count, "
          "wrong_count, percentage, time_taken, elapsed_seconds"},
};

// Whether a failed connection means the configuration is wrong (the server answered and said
// no) rather than that the server is away for now. The PostgreSQL client gives no code for a
// failed connection, only its words.
bool refusedConnection(const QString &text)
{
    static const char *const refusals[] = {"password authentication failed", "no password supplied",
                                           "does not exist", "certificate", "does not support SSL",
                                           "pg_hba.conf", "could not translate host name",
                                           "permission denied", "Name or service not known",
                                           // Qt's PostgreSQL driver is not installed.
                                           "Driver not loaded"};
    for (const char *refusal : refusals) {
        if (text.contains(QLatin1String(refusal), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Whether a failed statement means the server will not take these rows as configured
// (SQLSTATE classes 22 data, 23 integrity, 42 access and names, 28 authorization), rather
// than a connection lost on the way.
bool refusedStatement(const QSqlError &error)
{
    const QString state = error.nativeErrorCode();
    return state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23")) ||
           state.startsWith(QLatin1String("42")) || state.startsWith(QLatin1String("28"));
}

} // namespace

class ClassCourier::Worker : public QObject
{
public:
    Worker(ClassCourier &courier, const ClassServerConfig &config, const QString &historyPath,
           Timing timing);

    void begin();
    void wake();
    void end();

private:
    // One batch: true when it went, or when there was nothing to send.
    bool deliverBatch(bool *more);
    void deliver();
    bool openLocal();
    bool openServer();
    void serverFailed(const QString &what, bool refused);
    void closeServer();

    ClassCourier &m_courier;
    const ClassServerConfig m_config;
    const QString m_historyPath;
    const Timing m_timing;
    const QString m_localName;
    const QString m_serverName;
    QSqlDatabase m_local;
    QSqlDatabase m_server;
    QTimer m_retry;
    int m_failuresInARow = 0;
    bool m_told = false;
};

ClassCourier::Worker::Worker(ClassCourier &courier, const ClassServerConfig &config,
                             const QString &historyPath, Timing timing)
    : m_courier(courier), m_config(config), m_historyPath(historyPath), m_timing(timing),
      m_localName(SqlConnections::uniqueName(QStringLiteral("courier.history"))),
      m_serverName(SqlConnections::uniqueName(QStringLiteral("courier.server")))
{
    m_retry.setSingleShot(true);
    m_retry.setParent(this);
    QObject::connect(&m_retry, &QTimer::timeout, this, [this] { deliver(); });
}

void ClassCourier::Worker::begin()
{
    // Connects at once, even with nothing to deliver, so that settings the server refuses are
    // told when the program starts rather than at some answer later.
    if (openServer())
        deliver();
}

void ClassCourier::Worker::wake()
{
    // While a pause runs, the next attempt waits for it: a server that is away is not asked
    // again at every answer.
    if (!m_retry.isActive())
        deliver();
}

void ClassCourier::Worker::end()
{
    m_retry.stop();
    closeServer();
    m_server = QSqlDatabase();
    m_local.close();
    m_local = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_localName);
    QSqlDatabase::removeDatabase(m_serverName);
}

bool ClassCourier::Worker::openLocal()
{
    if (m_local.isOpen())
        return true;
    // The writer makes the file; the courier only ever finds it.
    if (!QFileInfo::exists(m_historyPath))
        return false;
    m_local = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_localName);
    m_local.setDatabaseName(m_historyPath);
    m_local.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(HistorySchema::busyTimeoutMs));
    return m_local.open();
}

bool ClassCourier::Worker::openServer()
{
    if (m_server.isOpen())
        return true;
    QString problem;
    const std::optional<QString> password = m_config.readPassword(&problem);
    if (!password) {
        serverFailed(problem, true);
        return false;
    }
    if (!m_server.isValid())
        m_server = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_serverName);
    m_server.setHostName(m_config.host());
    m_server.setPort(m_config.port());
    m_server.setDatabaseName(m_config.database());
    m_server.setUserName(m_config.role());
    m_server.setPassword(*password);
    m_server.setConnectOptions(m_config.connectOptions());
    const bool opened = m_server.open();
    // The password goes no further than the connection.
    m_server.setPassword(QString());
    if (!opened) {
        const QString why = SqlConnections::reason(m_server.lastError());
        serverFailed(why, refusedConnection(why));
        return false;
    }
    return true;
}

void ClassCourier::Worker::closeServer()
{
    if (m_server.isValid())
        m_server.close();
}

void ClassCourier::Worker::serverFailed(const QString &what, bool refused)
{
    ++m_courier.m_failures;
    closeServer();
    if (refused) {
        m_retry.start(m_timing.refusedRetryMs);
        if (!m_told) {
            m_told = true;
            const QString message =
                QCoreApplication::translate("ClassCourier",
                                            "The class server settings in %1 do not work: %2. "
                                            "Answers are kept on this computer and sent once "
                                            "they work.")
                    .arg(m_config.filePath(), what);
            QMetaObject::invokeMethod(
                &m_courier.m_home,
                [courier = &m_courier, message] {
                    if (courier->m_problem)
                        courier->m_problem(message);
                },
                Qt::QueuedConnection);
        }
        return;
    }
    ++m_failuresInARow;
    const qint64 pause = qMin<qint64>(
        qint64(m_timing.firstRetryMs) << qMin(m_failuresInARow - 1, 20), m_timing.longestRetryMs);
    m_retry.start(int(pause));
}

void ClassCourier::Worker::deliver()
{
    m_retry.stop();
    bool more = true;
    while (more) {
        if (!deliverBatch(&more))
            return;
        m_failuresInARow = 0;
    }
}

bool ClassCourier::Worker::deliverBatch(bool *more)
{
    *more = false;
    if (!openLocal()) {
        // The writer has not made the file yet, or it went away: try again later.
        m_retry.start(m_timing.longestRetryMs);
        return false;
    }
    QSqlQuery range(m_local);
    range.prepare(QStringLiteral("SELECT min(seq), max(seq), count(*) FROM (SELECT seq FROM "
                                 "outbox ORDER BY seq LIMIT ?)"));
    range.addBindValue(m_timing.batchSize);
    if (!range.exec() || !range.next()) {
        m_retry.start(m_timing.longestRetryMs);
        return false;
    }
    if (range.value(2).toInt() == 0)
        return true;
    const qint64 first = range.value(0).toLongLong();
    const qint64 last = range.value(1).toLongLong();
    const int count = range.value(2).toInt();
    *more = count == m_timing.batchSize;
    range.finish();

    // The batch as the server's rows, read before the server is asked anything.
    std::array<QByteArray, tables.size()> documents;
    for (size_t i = 0; i < tables.size(); ++i) {
        QSqlQuery rows(m_local);
        rows.prepare(QString::fromLatin1(tables[i].localQuery));
        rows.addBindValue(first);
        rows.addBindValue(last);
        if (!rows.exec()) {
            m_retry.start(m_timing.longestRetryMs);
            return false;
        }
        QJsonArray array;
        while (rows.next()) {
            const QSqlRecord record = rows.record();
            QJsonObject object;
            for (int column = 0; column < record.count(); ++column)
                object.insert(record.fieldName(column),
                              QJsonValue::fromVariant(rows.value(column)));
            object.insert(QStringLiteral("class"), m_config.className());
            if (tables[i].kind == OutboxKind::Answer)
                object.insert(QStringLiteral("correct"),
                              rows.value(QStringLiteral("correct")).toInt() != 0);
            array.append(object);
        }
        if (!array.isEmpty())
            documents[i] = QJsonDocument(array).toJson(QJsonDocument::Compact);
    }

    if (!openServer())
        return false;
    if (!m_server.transaction()) {
        serverFailed(SqlConnections::reason(m_server.lastError()), false);
        return false;
    }
    for (size_t i = 0; i < tables.size(); ++i) {
        if (documents[i].isEmpty())
            continue;
        QSqlError error;
        {
            QSqlQuery insert(m_server);
            insert.prepare(
                QStringLiteral("INSERT INTO zizodaved.%1 (%2) SELECT %2 FROM "
                               "json_populate_recordset(NULL::zizodaved.%1, ?::json) "
                               "ON CONFLICT DO NOTHING")
                    .arg(QLatin1String(tables[i].serverTable), QLatin1String(tables[i].columns)));
            insert.addBindValue(QString::fromUtf8(documents[i]));
            if (!insert.exec()) {
                error = insert.lastError();
                // Before the statement goes, which its transaction must have ended for.
                m_server.rollback();
            }
        }
        // And the statement is gone before the connection may be.
        if (error.isValid()) {
            serverFailed(SqlConnections::reason(error), refusedStatement(error));
            return false;
        }
    }
    if (!m_server.commit()) {
        // Perhaps committed, perhaps not: the batch stays, and goes again.
        serverFailed(SqlConnections::reason(m_server.lastError()), false);
        return false;
    }
    m_courier.m_delivered += count;

    QSqlQuery done(m_local);
    done.prepare(QStringLiteral("DELETE FROM outbox WHERE seq BETWEEN ? AND ?"));
    done.addBindValue(first);
    done.addBindValue(last);
    if (!done.exec()) {
        // Delivered but still waiting: it goes again, and the server keeps one copy.
        m_retry.start(m_timing.longestRetryMs);
        return false;
    }
    return true;
}

ClassCourier::ClassCourier(const ClassServerConfig &config, const QString &historyPath,
                           Timing timing)
    : m_worker(new Worker(*this, config, historyPath, timing))
{
    m_thread.setObjectName(QStringLiteral("ClassCourier"));
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
}

ClassCourier::ClassCourier(const ClassServerConfig &config, const QString &historyPath)
    : ClassCourier(config, historyPath, Timing{})
{}

ClassCourier::~ClassCourier()
{
    if (m_thread.isRunning()) {
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker] { worker->end(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    } else {
        delete m_worker;
    }
}

void ClassCourier::setProblemHandler(ProblemHandler handler)
{
    m_problem = std::move(handler);
}

void ClassCourier::start()
{
    if (m_thread.isRunning())
        return;
    m_thread.start();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->begin(); }, Qt::QueuedConnection);
}

void ClassCourier::wake()
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->wake(); }, Qt::QueuedConnection);
}
