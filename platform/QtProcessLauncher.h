#pragma once

#include "platform/ProcessLauncher.h"

// Starts programs with QProcess and watches how they end.
class QtProcessLauncher : public ProcessLauncher
{
public:
    // An error exit later than this after the start is the program's own business (an editor
    // closed by its user), not a failure to open the file.
    static constexpr int startupMs = 10000;

    void start(const QString &program, const QStringList &arguments,
               std::function<void(bool succeeded)> finished) override;
};
