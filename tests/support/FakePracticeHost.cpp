/*
 * Each call is appended to calls before anything else it does, so a hook or the log already sees
 * it recorded.
 */
#include "FakePracticeHost.h"

#include "log/ActivityLog.h"

FakePracticeHost::FakePracticeHost(ActivityLog &log, const QString &programFolder)
    : m_log(log), m_programFolder(programFolder)
{}

void FakePracticeHost::resetCounters()
{
    calls.append(QStringLiteral("resetCounters"));
}

void FakePracticeHost::NextProblem(QString &ProblemType)
{
    calls.append(QStringLiteral("NextProblem:") + ProblemType);
    if (onNextProblem)
        onNextProblem();
}

void FakePracticeHost::OpenLogFile()
{
    calls.append(QStringLiteral("OpenLogFile"));
    // Appends to the real log at the path ActivityLog derives from the program folder, so earlier
    // entries stay.
    m_log.open(ActivityLog::pathIn(m_programFolder), ActivityLog::OpenMode::Append);
}
