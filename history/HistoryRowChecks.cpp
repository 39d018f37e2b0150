/*
 * Turns the current row of a query into a TestRecord or AnswerRecord by column position. Each
 * numeric column goes through whole() or finite(), and one value that is NULL, non-numeric or out
 * of range rejects the whole row instead of becoming a number. Text columns, ids and flag columns
 * are taken without checks.
 */
#include "history/HistoryRowChecks.h"

#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace {

// A whole number stored as one, within lowest..highest; nothing for any other value (NULL, a
// text, a fraction, a number beyond the limits), which toInt() would have turned into a number.
std::optional<qint64> whole(const QVariant &value, qint64 lowest, qint64 highest)
{
    if (value.isNull())
        return std::nullopt;
    // A double counts only when it holds a whole value inside the bounds: 42.0 gives 42, while
    // 42.5 or 1e300 gives nothing. The negated comparison also refuses NaN, since every comparison
    // with NaN is false.
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        if (!(number >= double(lowest) && number <= double(highest)) ||
            number != std::floor(number))
            return std::nullopt;
        return qint64(number);
    }
    // Every other type is converted with toLongLong and kept only when ok is true and the result
    // lies within lowest..highest.
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

// A finite number; nothing for NULL, a text, infinity or NaN.
std::optional<double> finite(const QVariant &value)
{
    bool ok = false;
    const double number = value.isNull() ? 0.0 : value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qint64> instant(const QVariant &value)
{
    return whole(value, HistoryLimits::earliestMs, HistoryLimits::latestMs);
}

// Counts default to 0..largestCount; only problems_planned widens the floor to smallestCount.
std::optional<int> count(const QVariant &value, qint64 lowest = 0)
{
    const std::optional<qint64> number = whole(value, lowest, HistoryLimits::largestCount);
    return number ? std::optional<int>(int(*number)) : std::nullopt;
}

} // namespace

namespace HistoryRowChecks {

std::optional<TestRecord> testFrom(const QSqlQuery &query)
{
    TestRecord test;
    test.id = query.value(0).toLongLong();
    test.childName = query.value(1).toString();
    test.mode = query.value(2).toString();
    test.startedAt = query.value(3).toString();
    const std::optional<qint64> started = instant(query.value(4));
    // A count edited to 0 or less by hand is planned as it was read.
    const std::optional<int> planned = count(query.value(5), HistoryLimits::smallestCount);
    if (!started || !planned)
        return std::nullopt;
    test.startedMs = *started;
    test.problemsPlanned = *planned;
    test.reviewPlan = query.value(14).toInt() != 0;
    // A test is finished when ended_at is not NULL, and only then are its end columns read and
    // checked. An unfinished test with a damaged ended_ms is therefore still kept.
    test.finished = !query.value(6).isNull();
    if (test.finished) {
        test.endedAt = query.value(6).toString();
        const std::optional<qint64> ended = instant(query.value(7));
        const std::optional<int> answered = count(query.value(8));
        const std::optional<int> right = count(query.value(9));
        const std::optional<int> wrong = count(query.value(10));
        const std::optional<double> percentage = finite(query.value(11));
        const std::optional<double> elapsed = finite(query.value(13));
        if (!ended || !answered || !right || !wrong || !percentage || !elapsed)
            return std::nullopt;
        test.endedMs = *ended;
        test.problemsAnswered = *answered;
        test.right = *right;
        test.wrong = *wrong;
        test.percentage = *percentage;
        // time_taken is kept as text, unchecked.
        test.timeTaken = query.value(12).toString();
        test.elapsedSeconds = *elapsed;
    }
    return test;
}

std::optional<AnswerRecord> answerFrom(const QSqlQuery &query, bool withTimes)
{
    AnswerRecord answer;
    answer.testId = query.value(0).toLongLong();
    const std::optional<int> problem = count(query.value(1));
    const std::optional<double> expected = finite(query.value(6));
    const std::optional<qint64> checked = instant(query.value(8));
    // A response must lie within 0..longestResponseMs, so a negative or over-long duration drops
    // the answer.
    const std::optional<qint64> response =
        whole(query.value(9), 0, HistoryLimits::longestResponseMs);
    if (!problem || !expected || !checked || !response)
        return std::nullopt;
    answer.problemNumber = *problem;
    answer.operand1 = query.value(2).toString();
    answer.sign = query.value(3).toString();
    answer.operand2 = query.value(4).toString();
    answer.typed = query.value(5).toString();
    answer.expected = *expected;
    answer.correct = query.value(7).toInt() != 0;
    answer.checkedMs = *checked;
    answer.responseMs = *response;
    // Columns 10 and 11 are read only when the query selected them; otherwise shownAt and
    // checkedAt stay empty.
    if (withTimes) {
        answer.shownAt = query.value(10).toString();
        answer.checkedAt = query.value(11).toString();
    }
    return answer;
}

} // namespace HistoryRowChecks
