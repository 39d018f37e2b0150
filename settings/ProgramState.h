#pragma once

#include <QString>

// The program-wide state every window shares: one instance for the whole run, written by the
// practice window and by the settings window's save.
struct ProgramState
{
    // Number of the problem now posed; 0 after a test has started and before its first problem.
    qint16 problemNumber = 0;
    // Number of problems in the current test.
    qint16 problemCount = 0;
    // Whether sound effects play.
    bool soundsOn = false;
    // Seconds since midnight when the current test started.
    float testStartTime = 0.0f;
    // The name typed at the start of the current test; empty before the first.
    QString userName;
};
