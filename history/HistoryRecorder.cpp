#include "history/HistoryRecorder.h"

HistoryRecorder::HistoryRecorder(AnswerHistory &history, FailureHandler failed)
    : m_history(history), m_failed(std::move(failed))
{}

bool HistoryRecorder::ready()
{
    // One attempt to open for the whole run: a history that could not be opened is not tried
    // again at every answer.
    if (!m_opened) {
        m_opened = true;
        if (!m_history.open())
            lost();
    }
    return m_history.isOpen();
}

void HistoryRecorder::lost()
{
    if (m_told)
        return;
    m_told = true;
    if (m_failed)
        m_failed(m_history.filePath(), m_history.failureReason());
}

QHash<Fact, FactMemory> HistoryRecorder::factMemories(const QString &childName, Mode mode)
{
    // A history that cannot be read plans from nothing: the test goes on all the same.
    if (!ready())
        return {};
    return m_history.factMemories(childName, mode).value_or(QHash<Fact, FactMemory>());
}

void HistoryRecorder::testStarted(const TestStarted &test)
{
    m_testId.reset();
    if (!ready())
        return;
    m_testId = m_history.startTest(test);
    if (!m_testId)
        lost();
}

void HistoryRecorder::problemShown(const QDateTime &now, qint64 monotonicMs)
{
    m_shownAt = now;
    m_shownMs = monotonicMs;
}

void HistoryRecorder::answerJudged(AnswerJudged answer, const QDateTime &now, qint64 monotonicMs)
{
    // Answers of a test whose start could not be recorded have nothing to belong to.
    if (!m_testId)
        return;
    answer.shownAt = m_shownAt;
    answer.checkedAt = now;
    answer.responseMs = monotonicMs - m_shownMs;
    if (!m_history.recordAnswer(*m_testId, answer))
        lost();
}

void HistoryRecorder::testFinished(const TestFinished &result)
{
    if (!m_testId)
        return;
    if (!m_history.finishTest(*m_testId, result))
        lost();
    m_testId.reset();
}
