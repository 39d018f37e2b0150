#pragma once

#include "domain/Fact.h"
#include "domain/FactMemory.h"
#include "history/HistorySchema.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <optional>

// A test as it starts. The name is taken as typed; the history trims and folds it itself.
struct TestStarted
{
    QString childName;
    QString mode; // "Addition", "Subtraction", "Multiplication", "Division" or empty
    QDateTime startedAt;
    int problemsPlanned = 0;
    // Whether the test's problems come from the review plan rather than at random.
    bool reviewPlan = false;
};

// One judged answer, with the captions as shown and the text as typed.
struct AnswerJudged
{
    int problemNumber = 0;
    QString operand1;
    QString sign;
    QString operand2;
    QString typed;
    double expected = 0.0;
    bool correct = false;
    QDateTime shownAt;
    QDateTime checkedAt;
    qint64 responseMs = 0; // shown to checked, from a monotonic clock
};

// A test's result as the program reported it.
struct TestFinished
{
    QDateTime endedAt;
    int problemsAnswered = 0;
    int right = 0;
    int wrong = 0;
    double percentage = 0.0;
    QString timeTaken;
    double elapsedSeconds = 0.0;
};

// The writer of the answer history database: every test and every judged answer, each committed
// in a transaction of its own, so that a program that is killed loses nothing it recorded. It
// takes its times as values and has no clock of its own. Failures never throw: they return false
// or nothing and leave a text naming the file in errorString().
class AnswerHistory
{
public:
    explicit AnswerHistory(const QString &filePath,
                           int busyTimeoutMs = HistorySchema::busyTimeoutMs);
    ~AnswerHistory();

    AnswerHistory(const AnswerHistory &) = delete;
    AnswerHistory &operator=(const AnswerHistory &) = delete;

    // HistorySchema::userFilePath(), for the program's own history.
    static QString userFilePath();

    // Creates the folder and the file when absent, readable by the user alone (and takes group
    // and others' permissions off an existing history), brings an older schema up to date, and
    // refuses (leaving it untouched) a file this program does not understand: not a database,
    // another program's database (whatever version it claims), or a newer schema version. Also
    // fails when the file cannot be written. An open history is closed and opened again.
    bool open();
    bool isOpen() const;

    // Records the start of a test and returns its id, or nothing when it could not be recorded.
    std::optional<qint64> startTest(const TestStarted &test);
    // Records an answer to the test with testId, which must have been started in this file.
    bool recordAnswer(qint64 testId, const AnswerJudged &answer);
    // What the child's answers so far say of each fact of mode they met (any spelling of the
    // name), or nothing when it could not be read.
    std::optional<QHash<Fact, FactMemory>> factMemories(const QString &childName, Mode mode);
    // Records the end of the test with testId; a test ends once.
    bool finishTest(qint64 testId, const TestFinished &result);

    // The machine's name recorded on every test, answer and end; the host name unless set.
    void setMachine(const QString &machine);
    // Whether each record also waits in the file's outbox for the class server (ClassCourier).
    // Set before open(); records made with it off never reach the outbox.
    void setOutbox(bool keep);
    // Called after each record committed while the outbox is kept: one waits for the courier.
    void setRecordedHandler(std::function<void()> handler);

    QString filePath() const;
    // What went wrong last, naming the file; empty after a success.
    QString errorString() const;
    // The reason alone, without the file ("it was made by a newer version of the program ...",
    // "database or disk is full"); empty after a success.
    QString failureReason() const;

private:
    bool setUp();
    bool fail(const QString &what);
    bool failQuery(const QSqlQuery &query);
    bool run(const QString &statement);
    bool execute(QSqlQuery &query);
    std::optional<QSqlQuery> prepare(const QString &statement);
    // The file's schema version when this program understands the file, else nothing.
    std::optional<int> understoodVersion();
    bool migrate();
    bool keepOutbox();
    void recorded();
    bool rememberFact(qint64 testId, const AnswerJudged &answer);
    // Makes the child's facts' memory from all of the child's answers, the first time it is
    // needed (FactMemoryTable::isComplete).
    bool rememberAllFactsOf(const QString &childKey);
    void close();

    QString m_filePath;
    QString m_connectionName;
    int m_busyTimeoutMs;
    QString m_error;
    QString m_reason;
    QString m_machine;
    bool m_outbox = false;
    std::function<void()> m_recorded;
    QSqlDatabase m_db;
    // Prepared once, so each record costs one bind and one step; empty while closed.
    std::optional<QSqlQuery> m_insertTest;
    std::optional<QSqlQuery> m_insertAnswer;
    std::optional<QSqlQuery> m_finishTest;
    std::optional<QSqlQuery> m_childOfTest;
    std::optional<QSqlQuery> m_selectMemory;
    std::optional<QSqlQuery> m_upsertMemory;
};
