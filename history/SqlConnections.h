#pragma once

#include <QString>

class QSqlError;

// What every Qt SQL connection of the history's owners shares: a name no other connection in the
// process has (Qt keeps connections in one table for the whole process, so two readers or
// writers on any threads must never meet under one name), and a failure in the words the
// database gave for it.
namespace SqlConnections {

// A connection name unique in the process, with purpose in it for whoever reads a warning.
QString uniqueName(const QString &purpose);
// The database's own words for the failure when it gave any, else Qt's.
QString reason(const QSqlError &error);

} // namespace SqlConnections
