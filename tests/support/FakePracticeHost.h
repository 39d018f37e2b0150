#pragma once

#include "settings/PracticeHost.h"

#include <QString>
#include <QStringList>

#include <functional>

class ActivityLog;

// A practice window stand-in for the settings window: holds a mode sign, records every call in
// order, and reopens a real log for appending as the practice window would.
class FakePracticeHost : public PracticeHost
{
public:
    FakePracticeHost(ActivityLog &log, const QString &programFolder);

    QString modeSign() const override { return sign; }
    void resetCounters() override;
    void NextProblem(QString &ProblemType) override;
    void OpenLogFile() override;

    QString sign = QStringLiteral("+");
    // "resetCounters", "NextProblem:<mode name>" and "OpenLogFile", in the order they came.
    QStringList calls;
    // Called from NextProblem, so a test can look at the world at that moment.
    std::function<void()> onNextProblem;

private:
    ActivityLog &m_log;
    QString m_programFolder;
};
