#pragma once

#include "history/HistoryRecords.h"

#include <optional>

class QSqlQuery;

// The rows of a query as records, checked against HistoryLimits, for every reader of the history
// (the home file's and the class server's) alike. The query's columns are, for a test: id,
// child_name, mode, started_at, started_ms, problems_planned, ended_at, ended_ms,
// problems_answered, right_count, wrong_count, percentage, time_taken, elapsed_seconds,
// review_plan; for an answer: test id, problem_number, operand1, sign, operand2, typed, expected,
// correct, checked_ms, response_ms and, withTimes, shown_at and checked_at.
namespace HistoryRowChecks {

// The test on the query's current row, or nothing when a value in it is impossible.
std::optional<TestRecord> testFrom(const QSqlQuery &query);
// The answer on the query's current row, or nothing when a value in it is impossible.
std::optional<AnswerRecord> answerFrom(const QSqlQuery &query, bool withTimes);

} // namespace HistoryRowChecks
