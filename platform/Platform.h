#pragma once

#include <QString>

class Clock;
class Dialogs;
class ProcessLauncher;
class RandomSource;
class Speaker;
class UrlOpener;

// The program's view of the machine: every window reaches the outside world through these.
// main() wires in the real implementations; tests wire in scripted ones.
struct Platform
{
    Dialogs &dialogs;
    Clock &clock;
    RandomSource &random;
    ProcessLauncher &processes;
    UrlOpener &urls;
    // Reads the problems aloud for the children who want them heard.
    Speaker &speaker;
    // The folder that holds the executable, without a trailing separator.
    QString programFolder;
    // The activity log file: in programFolder unless that cannot be written (LogLocation).
    QString logFile;
};
