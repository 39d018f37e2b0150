/*
 * Names each Qt SQL connection uniquely from a process-wide counter and reports failures in the
 * database's own words when it gave any.
 */
#include "history/SqlConnections.h"

#include <QSqlError>

#include <atomic>

QString SqlConnections::uniqueName(const QString &purpose)
{
    // Atomic, so names made on different threads still differ; the first name ends in 1.
    static std::atomic<quint64> count = 0;
    return QStringLiteral("ZizodAved.%1.%2").arg(purpose).arg(++count);
}

QString SqlConnections::reason(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}
