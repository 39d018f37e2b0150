#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts another program without waiting for it, and tells afterwards whether it failed.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // Starts program with the given arguments, each passed as it is (no shell), and returns at
    // once. Later, from the event loop, finished is called once: with false when the program
    // could not be started or soon ended with an error (an opener with no handler for the file),
    // with true when it ended well or had run a while before it ended.
    virtual void start(const QString &program, const QStringList &arguments,
                       std::function<void(bool succeeded)> finished) = 0;
};
