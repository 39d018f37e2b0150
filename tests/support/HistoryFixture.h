#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class QSqlQuery;

// Builds answer history files of any shape for the progress program's tests and benchmark: the
// practice program's writer makes each file, and the rows go in directly, many in one
// transaction, which the writer (one committed record at a time) would take minutes over.
class HistoryFixture
{
public:
    // One test as the writer records it; a test with finished false has no end.
    struct Test
    {
        QString childName;
        QString mode;
        qint64 startedMs = 0;
        int problemsPlanned = 20;
        bool finished = true;
        qint64 endedMs = 0;
        int problemsAnswered = 0;
        int right = 0;
        int wrong = 0;
        double percentage = 0.0;
        QString timeTaken;
        double elapsedSeconds = 0.0;
        bool reviewPlan = false;
    };
    // One answer; the sign picks nothing by itself: expected is stored as given.
    struct Answer
    {
        int problemNumber = 1;
        QString operand1;
        QString sign;
        QString operand2;
        QString typed;
        double expected = 0.0;
        bool correct = true;
        qint64 shownMs = 0;
        qint64 checkedMs = 0;
        qint64 responseMs = 0;
    };

    // An answer as typed: right when typed reads as expected; shown responseMs before checked.
    static Answer answer(const QString &first, const QString &sign, const QString &second,
                         double expected, const QString &typed, qint64 responseMs,
                         qint64 checkedMs = 0);

    // Creates (or opens) the file at path through the practice program's writer.
    explicit HistoryFixture(const QString &path);
    ~HistoryFixture();
    HistoryFixture(const HistoryFixture &) = delete;
    HistoryFixture &operator=(const HistoryFixture &) = delete;

    // ISO 8601 local time with its UTC offset, as the writer stores instants.
    static QString isoText(qint64 msSinceEpoch);

    // Each returns the new row's id, or -1 with the failure printed as a warning.
    qint64 addTest(const Test &test);
    qint64 addAnswer(qint64 testId, const Answer &answer);
    // A finished test and its answers in one go: the counts, percentage and times follow from
    // the answers (right and wrong counted, ended at the last answer's check).
    qint64 addFinishedTest(const QString &childName, const QString &mode, qint64 startedMs,
                           const QList<Answer> &answers);

    bool begin();
    bool commit();
    // The rows go in past the writer, so what they say of each fact is worked out afresh here,
    // as the writer would have kept it answer by answer; once all the answers are in.
    bool rememberFacts();
    bool exec(const QString &sql);
    // Takes the file back to what version 1 of the program wrote: each test's end in its own
    // row, no ids, no machine, no outbox, no review plan and no facts' memory.
    bool downgradeToVersion1();

    QSqlDatabase database() const;
    QString path() const { return m_path; }

private:
    QString m_connection;
    QString m_path;
    // Prepared once: a generated history of a million answers is mostly these statements.
    std::unique_ptr<QSqlQuery> m_insertTest;
    std::unique_ptr<QSqlQuery> m_insertEnd;
    std::unique_ptr<QSqlQuery> m_insertAnswer;
};
