#pragma once

#include <QSqlDatabase>
#include <QString>

class QDateTime;

// Where the answer history lives and how its file is read, shared by the program that writes it
// and the program that only reads it.
namespace HistorySchema {

// The schema version this build writes and understands (the file's PRAGMA user_version).
inline constexpr int version = 3;

// How long a statement waits for another copy of the program to finish its transaction.
inline constexpr int busyTimeoutMs = 2000;

// $XDG_DATA_HOME/ZizodAved/history.sqlite, or ~/.local/share/ZizodAved/history.sqlite when
// XDG_DATA_HOME is unset.
QString userFilePath();

// An instant as the file's time columns hold it: ISO 8601 in the time's own local time, to the
// second, with its UTC offset always spelled out ("2026-12-12T18:20:37+01:00", "+00:00" rather
// than "Z"), so every row of the file reads the same way. An invalid time gives the empty text.
QString isoText(const QDateTime &at);

// Adds a QSQLITE connection named connectionName that opens filePath for reading only and waits
// for writers like the writer waits for readers. The caller opens it, and removes it with
// QSqlDatabase::removeDatabase when done.
QSqlDatabase addReadOnlyConnection(const QString &filePath, const QString &connectionName);

} // namespace HistorySchema
