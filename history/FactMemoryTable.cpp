#include "history/FactMemoryTable.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

namespace FactMemoryTable {

namespace {

static_assert(Fluency::triesJudged == 3, "the table keeps three tries");

const QString upsertStatement = QStringLiteral(
    "INSERT OR REPLACE INTO fact_memory (child_key, mode, first, second, tries, last_day, "
    "steady_days, last_steady_day, try1_right, try1_ms, try1_checked_ms, try2_right, try2_ms, "
    "try2_checked_ms, try3_right, try3_ms, try3_checked_ms) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

const QString columns = QStringLiteral(
    "first, second, tries, last_day, steady_days, last_steady_day, try1_right, try1_ms, "
    "try1_checked_ms, try2_right, try2_ms, try2_checked_ms, try3_right, try3_ms, "
    "try3_checked_ms");

QString modeName(Mode mode)
{
    return Modes::info(mode).name.toString();
}

// The row's columns from first on, as columns names them; the fact's mode is the caller's.
FactMemory memoryFrom(const QSqlQuery &query)
{
    FactMemory memory;
    memory.tries = query.value(2).toInt();
    memory.lastDay = query.value(3).toLongLong();
    memory.steadyDays = query.value(4).toInt();
    memory.lastSteadyDay = query.value(5).toLongLong();
    for (int i = 0; i < Fluency::triesJudged; ++i) {
        const int column = 6 + 3 * i;
        if (query.isNull(column))
            continue;
        memory.lastTries.append({query.value(column).toInt() != 0,
                                 query.value(column + 1).toLongLong(),
                                 query.value(column + 2).toLongLong(), QString()});
    }
    return memory;
}

bool write(QSqlQuery &upsert, const QString &childKey, const Fact &fact, const FactMemory &memory)
{
    upsert.bindValue(0, childKey);
    upsert.bindValue(1, modeName(fact.mode));
    upsert.bindValue(2, fact.first);
    upsert.bindValue(3, fact.second);
    upsert.bindValue(4, memory.tries);
    upsert.bindValue(5, memory.lastDay);
    upsert.bindValue(6, memory.steadyDays);
    upsert.bindValue(7, memory.lastSteadyDay);
    for (int i = 0; i < Fluency::triesJudged; ++i) {
        const int column = 8 + 3 * i;
        if (i < memory.lastTries.size()) {
            const FactTry &attempt = memory.lastTries[i];
            upsert.bindValue(column, attempt.right ? 1 : 0);
            upsert.bindValue(column + 1, attempt.responseMs);
            upsert.bindValue(column + 2, attempt.checkedMs);
        } else {
            for (int j = 0; j < 3; ++j)
                upsert.bindValue(column + j, QVariant(QMetaType::fromType<qint64>()));
        }
    }
    return upsert.exec();
}

} // namespace

qint64 dayOf(QStringView isoText)
{
    const QDate date = QDate::fromString(isoText.left(10).toString(), Qt::ISODate);
    return date.isValid() ? date.toJulianDay() : 0;
}

QString selectSql()
{
    return QStringLiteral("SELECT %1 FROM fact_memory WHERE child_key = ? AND mode = ? AND "
                          "first = ? AND second = ?")
        .arg(columns);
}

QString upsertSql()
{
    return upsertStatement;
}

bool add(QSqlQuery &select, QSqlQuery &upsert, const QString &childKey, const Fact &fact,
         bool right, qint64 responseMs, qint64 checkedMs, qint64 day)
{
    select.bindValue(0, childKey);
    select.bindValue(1, modeName(fact.mode));
    select.bindValue(2, fact.first);
    select.bindValue(3, fact.second);
    if (!select.exec())
        return false;
    FactMemory memory = select.next() ? memoryFrom(select) : FactMemory();
    select.finish();
    memory.add(right, responseMs, checkedMs, day);
    return write(upsert, childKey, fact, memory);
}

bool rebuild(QSqlDatabase &db)
{
    QSqlQuery clear(db);
    if (!clear.exec(QStringLiteral("DELETE FROM fact_memory")))
        return false;
    QHash<std::pair<QString, Fact>, FactMemory> memories;
    {
        QSqlQuery answers(db);
        answers.setForwardOnly(true);
        if (!answers.exec(QStringLiteral(
                "SELECT t.child_key, a.operand1, a.sign, a.operand2, a.correct, a.response_ms, "
                "a.checked_ms, a.checked_at FROM answers AS a JOIN tests AS t ON t.id = a.test_id "
                "ORDER BY a.id")))
            return false;
        while (answers.next()) {
            const std::optional<Fact> fact =
                Fact::fromCaptions(answers.value(1).toString(), answers.value(2).toString(),
                                   answers.value(3).toString());
            if (!fact)
                continue;
            memories[{answers.value(0).toString(), *fact}].add(
                answers.value(4).toInt() != 0, answers.value(5).toLongLong(),
                answers.value(6).toLongLong(), dayOf(answers.value(7).toString()));
        }
    }
    QSqlQuery upsert(db);
    if (!upsert.prepare(upsertStatement))
        return false;
    for (auto it = memories.cbegin(); it != memories.cend(); ++it) {
        if (!write(upsert, it.key().first, it.key().second, it.value()))
            return false;
    }
    return true;
}

std::optional<QHash<Fact, FactMemory>> read(const QSqlDatabase &db, const QString &childKey,
                                            Mode mode)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM fact_memory WHERE child_key = ? AND mode = ?").arg(columns));
    query.addBindValue(childKey);
    query.addBindValue(modeName(mode));
    if (!query.exec())
        return std::nullopt;
    QHash<Fact, FactMemory> memories;
    while (query.next())
        memories.insert(Fact{mode, query.value(0).toInt(), query.value(1).toInt()},
                        memoryFrom(query));
    return memories;
}

} // namespace FactMemoryTable
