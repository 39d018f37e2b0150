#pragma once

#include <QString>

class Dialogs;
class PrintDialog;
class SaveDialog;
class WallClock;

// The progress window's view of the machine: main() wires in the real pieces, tests scripted
// ones, so no test waits on a real dialog or reads the real user's choices.
struct ProgressPlatform
{
    Dialogs &dialogs;
    WallClock &clock;
    SaveDialog &saveDialog;
    PrintDialog &printDialog;
    // The INI file that remembers the last child, period and window geometry.
    QString settingsPath;
    // The practice program's settings, read for the ranges it poses problems from, and where what
    // a parent chose for each child is kept; while the file does not exist, its defaults apply.
    QString practiceSettingsPath;
};
