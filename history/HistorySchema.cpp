#include "history/HistorySchema.h"

#include <QDateTime>
#include <QStandardPaths>

namespace HistorySchema {

QString userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ZizodAved/history.sqlite");
}

QString isoText(const QDateTime &at)
{
    if (!at.isValid())
        return QString();
    // Qt::ISODate leaves the offset off local times and writes "Z" for UTC; the file wants the
    // offset on every row.
    const int offset = at.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return at.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(QChar(offset < 0 ? u'-' : u'+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QSqlDatabase addReadOnlyConnection(const QString &filePath, const QString &connectionName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(filePath);
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    return db;
}

} // namespace HistorySchema
