#pragma once

#include <QString>

// What the settings window needs of the practice window, without knowing the window itself.
class PracticeHost
{
public:
    virtual ~PracticeHost() = default;

    // The caption of the practice window's sign: the mode in force.
    virtual QString modeSign() const = 0;
    // Empties the answer box and sets both counters to "0".
    virtual void resetCounters() = 0;
    // Poses the next problem of the given mode, or ends the test after the last.
    virtual void NextProblem(QString &ProblemType) = 0;
    // Opens the activity log for appending.
    virtual void OpenLogFile() = 0;
};
