#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Rows of the answer history as the progress program reads them.

// What the practice program can have written. A row with a value outside these limits comes from
// a damaged or hand-made file: the reader leaves it out rather than show or compute with it.
namespace HistoryLimits {
// Instants, in milliseconds since 1970 UTC: from 1970 to the end of the year 9999, which keeps
// every difference of two of them far from overflowing.
inline constexpr qint64 earliestMs = 0;
inline constexpr qint64 latestMs = 253402300799999;
// The practice program counts problems, right and wrong answers in 16 bits.
inline constexpr qint64 largestCount = 32767;
inline constexpr qint64 smallestCount = -32768;
// From a problem shown to its answer checked: never negative, and no program stays open on one
// problem for more than 30 days.
inline constexpr qint64 longestResponseMs = 30LL * 24 * 60 * 60 * 1000;
} // namespace HistoryLimits

// One child: every spelling whose case-folded, trimmed form is key.
struct ChildEntry
{
    QString key;
    QString name; // the most recent spelling
};

// One test; the end columns are meaningful only when finished.
struct TestRecord
{
    qint64 id = 0;
    QString childName;
    QString mode; // empty when the sign named no mode
    QString startedAt;
    qint64 startedMs = 0;
    int problemsPlanned = 0;
    bool reviewPlan = false; // its problems came from the review plan
    bool finished = false;
    QString endedAt;
    qint64 endedMs = 0;
    int problemsAnswered = 0;
    int right = 0;
    int wrong = 0;
    double percentage = 0.0;
    QString timeTaken;
    double elapsedSeconds = 0.0;
};

// One answer as the practice program checked it.
struct AnswerRecord
{
    qint64 testId = 0;
    int problemNumber = 0;
    QString operand1;
    QString sign;
    QString operand2;
    QString typed;
    double expected = 0.0;
    bool correct = false;
    QString shownAt;
    QString checkedAt;
    qint64 checkedMs = 0;
    qint64 responseMs = 0;
};

// A child's tests and answers in a period, answers in the order they were checked.
struct ChildHistory
{
    QList<TestRecord> tests; // oldest first
    QList<AnswerRecord> answers;
    // Rows left out for a value outside HistoryLimits; the answers of a test left out count here.
    int testsLeftOut = 0;
    int answersLeftOut = 0;
};
