#pragma once

#include "platform/ProcessLauncher.h"

// Starts programs with QProcess::startDetached.
class QtProcessLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
};
