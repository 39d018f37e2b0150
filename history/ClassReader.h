#pragma once

#include "history/ClassRecords.h"
#include "history/ClassServerLogin.h"
#include "history/HistoryRecords.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reads classes from the class server with a teacher's role, through one Qt PostgreSQL
// connection of its own: the classes the role may read, a class's children with this week's
// counts and their latest tries at each fact (summed up on the server), and one child's tests
// and answers as the home history's reader returns them. It never writes.
//
// Qt's PostgreSQL connection may only be used on the thread that opened it: a reader is made,
// used and destroyed on one thread (ClassSession runs one on a thread of its own).
class ClassReader
{
public:
    ClassReader();
    ~ClassReader();
    ClassReader(const ClassReader &) = delete;
    ClassReader &operator=(const ClassReader &) = delete;

    // Connects; false with errorString() on failure. The password goes no further than the
    // connection attempt: it is not kept, nor put in any message.
    bool open(const ClassServerLogin &login, const QString &password);
    void close();
    bool isOpen() const;

    // Why the last step failed, in one sentence for the teacher; never holds the password.
    QString errorString() const { return m_error; }

    // The classes the role may read, by name; nullopt on failure.
    std::optional<QStringList> classes();
    // The class's children and their latest tries at each fact; nullopt on failure.
    std::optional<ClassSnapshot> snapshot(const QString &className, const ClassSpans &spans);
    // One child's tests that started at or after fromMs, with their answers, read in one
    // snapshot, numbered as the home reader numbers them; nullopt on failure.
    std::optional<ChildHistory> history(const QString &className, const QString &childKey,
                                        qint64 fromMs, bool withAnswerTimes = false);

    enum class Query { Children, WeekCounts, FactTries, Tests, Answers };
    // The statement a query runs, with its named placeholders.
    static QString sql(Query query);
    // The statements that set up a teacher's session before its readings.
    static QStringList sessionSettings();

    // The words for a failed connection: one sentence naming the server, without the password.
    static QString connectionProblem(const ClassServerLogin &login, const QString &serverText);

private:
    bool failed(const QString &what, const QString &serverText);

    QString m_connection;
    ClassServerLogin m_login;
    QString m_error;
};
