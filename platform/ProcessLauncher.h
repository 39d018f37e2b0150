#pragma once

#include <QString>
#include <QStringList>

// Starts another program without waiting for it.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // Starts program with the given arguments, each passed as it is (no shell). Returns whether
    // the program could be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};
