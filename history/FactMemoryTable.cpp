/*
 * Keeps fact_memory in step with the answer history. add() reads one fact's row, folds one answer
 * into its FactMemory and writes it back. rebuild() and fill() replay answers in recording order
 * into an in-memory hash, write the rows, then store a marker row per child that isComplete()
 * looks for. memoryFrom() and write() map a FactMemory to and from the columns, three per try,
 * with NULLs when fewer tries are held.
 */
#include "history/FactMemoryTable.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

namespace FactMemoryTable {

namespace {

// The try1 to try3 columns and the offsets 6 + 3 * i and 8 + 3 * i assume three tries, so the
// build stops if that count changes.
static_assert(Fluency::triesJudged == 3, "the table keeps three tries");

// The seventeen placeholders are bound by position in write(): 0 to 3 are the key, 4 to 7 the
// counters, and 8 to 16 three triples of right, response and checked ms. REPLACE on the primary
// key overwrites the fact's existing row.
const QString upsertStatement = QStringLiteral(
    "INSERT OR REPLACE INTO fact_memory (child_key, mode, first, second, tries, last_day, "
    "steady_days, last_steady_day, try1_right, try1_ms, try1_checked_ms, try2_right, try2_ms, "
    "try2_checked_ms, try3_right, try3_ms, try3_checked_ms) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// A child whose rows hold all of the child's answers has this row beside them: the empty mode,
// which no fact has, so no reading of a mode's facts meets it.
const QString completeMark = QStringLiteral(
    "INSERT OR REPLACE INTO fact_memory (child_key, mode, first, second, tries, last_day, "
    "steady_days, last_steady_day) VALUES (?, '', 0, 0, 0, 0, 0, 0)");

// memoryFrom() reads by position, so this order fixes the indexes: first is 0, tries is 2 and
// try1_right is 6.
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
        // For i = 1 the column is 9 (try2_right), with 10 and 11 after it; a NULL right column
        // marks a try the row does not hold.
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
        // For i = 2 the columns are 14, 15 and 16. Bound values stay on a prepared query between
        // runs, so unused triples are bound to a typed NULL each time, or they would carry the
        // previous row's tries.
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
    // Only the first ten characters, the date part of an ISO timestamp, are parsed; text with no
    // valid date there gives 0.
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
    // A fact with no row yet starts from a default FactMemory. finish() frees the select's result
    // before the upsert writes the table, and before the next call runs the select again.
    FactMemory memory = select.next() ? memoryFrom(select) : FactMemory();
    select.finish();
    memory.add(right, responseMs, checkedMs, day);
    return write(upsert, childKey, fact, memory);
}

namespace {

// Makes the rows of the children in children afresh from their answers, which the statement
// given selects (child key, operand1, sign, operand2, correct, response_ms, checked_ms,
// checked_at) in the order they were recorded, with childKey bound when it is not null; then
// marks each child complete.
bool fillFrom(QSqlDatabase &db, const QString &answersSql, const QString &childKey,
              const QStringList &children)
{
    // All answers are gathered here before anything is written, so each (child, fact) row is
    // written once rather than once per answer.
    QHash<std::pair<QString, Fact>, FactMemory> memories;
    {
        QSqlQuery answers(db);
        answers.setForwardOnly(true);
        if (!answers.prepare(answersSql))
            return false;
        // rebuild() passes a null key and a statement with no placeholder; fill() passes the key
        // with the WHERE clause that needs it.
        if (!childKey.isNull())
            answers.addBindValue(childKey);
        if (!answers.exec())
            return false;
        // A classroom's history repeats the same few thousand problems and days: each caption
        // and each date is read once.
        QHash<QString, std::optional<Fact>> facts;
        QHash<QString, qint64> days;
        while (answers.next()) {
            // The three texts are joined with line breaks, so different splits of the same
            // characters make different keys.
            const QString caption = answers.value(1).toString() + QChar(u'\n') +
                                    answers.value(2).toString() + QChar(u'\n') +
                                    answers.value(3).toString();
            auto fact = facts.constFind(caption);
            if (fact == facts.cend())
                fact = facts.insert(caption, Fact::fromCaptions(answers.value(1).toString(),
                                                                answers.value(2).toString(),
                                                                answers.value(3).toString()));
            // A caption that Fact::fromCaptions rejects is cached as empty, so its later answers
            // are skipped without parsing it again.
            if (!*fact)
                continue;
            const QString date = answers.value(7).toString().left(10);
            auto day = days.constFind(date);
            if (day == days.cend())
                day = days.insert(date, dayOf(date));
            // The first answer of a child's fact creates a default memory. The answers come in id
            // order, so the result matches what add() would have built answer by answer.
            memories[{answers.value(0).toString(), **fact}].add(
                answers.value(4).toInt() != 0, answers.value(5).toLongLong(),
                answers.value(6).toLongLong(), *day);
        }
    }
    QSqlQuery upsert(db);
    if (!upsert.prepare(upsertStatement))
        return false;
    for (auto it = memories.cbegin(); it != memories.cend(); ++it) {
        if (!write(upsert, it.key().first, it.key().second, it.value()))
            return false;
    }
    QSqlQuery mark(db);
    if (!mark.prepare(completeMark))
        return false;
    // Every listed child is marked, even one whose answers gave no rows, so it counts as complete
    // and is not filled again.
    for (const QString &child : children) {
        mark.bindValue(0, child);
        if (!mark.exec())
            return false;
    }
    return true;
}

// %1 is empty for rebuild() and the child filter for fill(); ORDER BY a.id replays the answers in
// the order they were recorded.
const QString answersSql = QStringLiteral(
    "SELECT t.child_key, a.operand1, a.sign, a.operand2, a.correct, a.response_ms, a.checked_ms, "
    "a.checked_at FROM answers AS a JOIN tests AS t ON t.id = a.test_id%1 ORDER BY a.id");

} // namespace

bool rebuild(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM fact_memory")) ||
        !query.exec(QStringLiteral("SELECT DISTINCT child_key FROM tests")))
        return false;
    QStringList children;
    while (query.next())
        children.append(query.value(0).toString());
    // The children are copied out and the result released before fillFrom() runs its own
    // statements on the same database.
    query.finish();
    return fillFrom(db, answersSql.arg(QString()), QString(), children);
}

std::optional<bool> isComplete(const QSqlDatabase &db, const QString &childKey)
{
    QSqlQuery query(db);
    // The marker's key is the empty mode with first and second 0, so this matches at most that one
    // row.
    query.prepare(QStringLiteral(
        "SELECT count(*) FROM fact_memory WHERE child_key = ? AND mode = '' AND first = 0 AND "
        "second = 0"));
    query.addBindValue(childKey);
    // A failed query gives nothing rather than false, so the caller can tell an error from an
    // incomplete child.
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toInt() > 0;
}

bool fill(QSqlDatabase &db, const QString &childKey)
{
    QSqlQuery clear(db);
    // This also removes the child's marker, which fillFrom() writes again once the rows are
    // remade.
    clear.prepare(QStringLiteral("DELETE FROM fact_memory WHERE child_key = ?"));
    clear.addBindValue(childKey);
    if (!clear.exec())
        return false;
    return fillFrom(db, answersSql.arg(QStringLiteral(" WHERE t.child_key = ?")), childKey,
                    {childKey});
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
