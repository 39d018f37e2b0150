#pragma once

#include "history/HistoryRecords.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reads the answer history file through its own read-only connection: the list of children and
// one child's tests and answers since a moment. It never writes to the file.
class HistoryReader
{
public:
    enum class State {
        Closed,
        NoHistory, // no file yet, or a file without tests: nothing recorded
        Failed,    // a file that is there but cannot be read as a history
        Ready,
    };
    enum class Query { Children, Tests, Answers };
    // Whether the answers carry their shown and checked times as ISO texts.
    enum class AnswerTimes { Left, Included };

    explicit HistoryReader(const QString &path);
    ~HistoryReader();
    HistoryReader(const HistoryReader &) = delete;
    HistoryReader &operator=(const HistoryReader &) = delete;

    // Opens the file afresh (closing any earlier connection); false unless it is Ready.
    bool open();
    void close();

    State state() const { return m_state; }
    // Why the history is not Ready, in words for the window; empty when Ready.
    QString errorString() const { return m_error; }
    const QString &path() const { return m_path; }

    // Changes whenever another connection commits to the file; nullopt when not Ready.
    std::optional<qint64> dataVersion() const;

    // Every child, by name in the locale's order; nullopt when the query fails (see errorString()).
    std::optional<QList<ChildEntry>> children();
    // The child's tests that started at or after fromMs, with their answers, read from one
    // snapshot of the file.
    std::optional<ChildHistory> history(const QString &childKey, qint64 fromMs,
                                        AnswerTimes times = AnswerTimes::Left);

    // SQLite's plan for a query as it runs here, one line per step.
    QStringList queryPlan(Query query) const;

private:
    void fail(const QString &reason);

    QString m_path;
    QString m_connection;
    State m_state = State::Closed;
    // The open file's schema version, which says where a test's end is and whether it has the
    // review plan.
    int m_version = 0;
    QString m_error;
};
