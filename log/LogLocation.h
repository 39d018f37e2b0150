#pragma once

#include <QString>

// Chooses where the activity log is kept. A program run from its build folder or a copied folder
// keeps the log beside itself; an installed program, whose folder belongs to the system, keeps it
// in the user's state folder instead of silently losing every record.
class LogLocation
{
public:
    // The log file for a program in programFolder: zizodaved.log there when that file can be
    // written (or made), else zizodaved.log in the ZizodAved folder under stateHome
    // ($XDG_STATE_HOME; ignored when empty or relative, as the XDG base directory rules say) or
    // under home/.local/state. That folder is made, for the user alone, when it is chosen and
    // missing; when it cannot be made its path is still returned, so that a failure names the place
    // wanted.
    static QString choose(const QString &programFolder, const QString &stateHome,
                          const QString &home);

    // choose() for the current user's environment.
    static QString forCurrentUser(const QString &programFolder);
};
