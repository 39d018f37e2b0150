#pragma once

#include "history/HistoryRecords.h"
#include "progress/FactGrid.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One child's progress in a period, worked out from the tests and answers read: the rows of the
// tests table, the points of the trends, a summary per mode and the fact grids.
class ChildProgress
{
public:
    // A test as the table shows it. Its counts are what its answers say, whatever counts were
    // stored at its end: a test Setup restarted in the middle stored only the counts after the
    // restart, and an unfinished one stored none.
    struct TestRow
    {
        TestRecord test;
        int answered = 0;
        int right = 0;
        int wrong = 0;
        std::optional<double> percentage;    // none without answers
        std::optional<double> medianSeconds; // none without answers
        // Its problems were counted again from 1 part-way (Setup saved during the test).
        bool restarted = false;
    };
    struct TrendPoint
    {
        qint64 startedMs = 0;
        double percentage = 0.0;
        std::optional<double> medianSeconds;
    };
    struct Trend
    {
        QString mode;
        QList<TrendPoint> points; // oldest first
    };
    struct ModeSummary
    {
        QString mode;
        int tests = 0;
        int answers = 0;
        int right = 0;
        std::optional<double> medianSeconds;
    };

    ChildProgress() = default;
    // timesTableLevel: the times tables the settings allow, which the multiplication grid spans
    // whole (FactGrid::fromAnswers).
    explicit ChildProgress(const ChildHistory &history,
                           std::optional<int> timesTableLevel = std::nullopt);

    // The middle value, or the mean of the two middle values; nullopt for no values.
    static std::optional<double> median(QList<double> values);
    // The practice program's mode names in its button order.
    static const QStringList &modeNames();

    const QList<TestRow> &tests() const { return m_tests; }
    // A trend for each mode with at least one test that has answers, in mode order.
    const QList<Trend> &trends() const { return m_trends; }
    // Where the trends' one time axis starts: at periodFromMs, or, for a period of every test
    // (allTests), at the first test.
    qint64 trendsFromMs(qint64 periodFromMs, bool allTests) const;
    // A summary for each mode with tests, in mode order; tests without a mode come last.
    const QList<ModeSummary> &summaries() const { return m_summaries; }
    const QList<FactGrid> &factGrids() const { return m_factGrids; }
    const QList<AnswerRecord> &answers() const { return m_answers; }
    // The test an answer belongs to, or nullptr.
    const TestRow *testOf(const AnswerRecord &answer) const;

private:
    QList<TestRow> m_tests;
    QList<Trend> m_trends;
    QList<ModeSummary> m_summaries;
    QList<FactGrid> m_factGrids;
    QList<AnswerRecord> m_answers;
    QHash<qint64, qsizetype> m_rowOfTest;
};
