#pragma once

#include "domain/Fact.h"
#include "domain/FactMemory.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <optional>

// The answer history's table of what each child's answers say of each fact (FactMemory), kept
// up to date with every answer recorded, so that a test can be planned from a few hundred rows
// rather than from every answer the child ever gave.
namespace FactMemoryTable {

// The statements that make the table in an empty schema step.
inline constexpr const char *createStatement =
    R"(CREATE TABLE fact_memory (
        child_key       TEXT    NOT NULL,
        mode            TEXT    NOT NULL,
        first           INTEGER NOT NULL,
        second          INTEGER NOT NULL,
        tries           INTEGER NOT NULL,
        last_day        INTEGER NOT NULL,
        steady_days     INTEGER NOT NULL,
        last_steady_day INTEGER NOT NULL,
        try1_right      INTEGER,
        try1_ms         INTEGER,
        try1_checked_ms INTEGER,
        try2_right      INTEGER,
        try2_ms         INTEGER,
        try2_checked_ms INTEGER,
        try3_right      INTEGER,
        try3_ms         INTEGER,
        try3_checked_ms INTEGER,
        PRIMARY KEY (child_key, mode, first, second)
    ) WITHOUT ROWID)";

// The local calendar day of an instant as the file's time columns hold it ("2026-12-12T..."),
// as a Julian day number; 0 for a text that does not start with a date.
qint64 dayOf(QStringView isoText);

// The statement that reads one fact's row (child key, mode name, first and second bound in that
// order) and the one that writes a row, for add() to run prepared.
QString selectSql();
QString upsertSql();

// Takes one more answer of the child into the table, through the prepared statements above: read,
// added to, written back. Part of the caller's transaction; false when a statement failed.
bool add(QSqlQuery &select, QSqlQuery &upsert, const QString &childKey, const Fact &fact,
         bool right, qint64 responseMs, qint64 checkedMs, qint64 day);

// Fills the table afresh from every answer in the file, in the order they were recorded: what
// adding each answer as it came would have left; every child in the file is then complete. Part
// of the caller's transaction.
bool rebuild(QSqlDatabase &db);

// Whether the child's rows were made from all of the child's answers (by rebuild() or fill()),
// and are kept up to date by add() since; nothing when the query failed. A file brought up from
// the first version has no rows yet, and rows add() began in it cover only the answers since: they
// are made afresh by fill() the first time they are needed, rather than for every child when the
// file is opened, which for a classroom's history takes long enough to freeze the program.
std::optional<bool> isComplete(const QSqlDatabase &db, const QString &childKey);

// Makes the child's rows afresh from all of the child's answers, as rebuild() would, and marks
// the child complete. Part of the caller's transaction.
bool fill(QSqlDatabase &db, const QString &childKey);

// The child's facts of a mode, with what their answers say; nothing when the query failed.
std::optional<QHash<Fact, FactMemory>> read(const QSqlDatabase &db, const QString &childKey,
                                            Mode mode);

} // namespace FactMemoryTable
