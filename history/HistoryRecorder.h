#pragma once

#include "history/AnswerHistory.h"

#include <functional>
#include <optional>

// What the practice window tells the answer history as a test goes on: a test's start, each
// problem shown, each answer judged and the test's end. It opens the history at its first
// record, works out the times of each answer, and keeps a history that cannot be written from
// costing anything else: the practice goes on, and whoever listens hears of it once, at the first
// record that is lost.
class HistoryRecorder
{
public:
    // Told the file and why it could not be written (AnswerHistory::failureReason()).
    using FailureHandler = std::function<void(const QString &filePath, const QString &reason)>;

    HistoryRecorder(AnswerHistory &history, FailureHandler failed);

    void testStarted(const TestStarted &test);
    // A new problem is on the screen, at now by the wall clock and at monotonicMs by the
    // stopwatch.
    void problemShown(const QDateTime &now, qint64 monotonicMs);
    // An answer was judged at now and monotonicMs; the times of the problem shown before it are
    // filled in here.
    void answerJudged(AnswerJudged answer, const QDateTime &now, qint64 monotonicMs);
    void testFinished(const TestFinished &result);
    // What the child's answers say of each fact of mode; empty when the history cannot be read.
    QHash<Fact, FactMemory> factMemories(const QString &childName, Mode mode);

private:
    bool ready();
    void lost();

    AnswerHistory &m_history;
    FailureHandler m_failed;
    bool m_opened = false;
    bool m_told = false;
    std::optional<qint64> m_testId;
    QDateTime m_shownAt;
    qint64 m_shownMs = 0;
};
