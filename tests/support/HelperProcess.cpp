/*
 * Binds test helpers to this process at their start and stops them by signal, gently first.
 */
#include "HelperProcess.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace HelperProcess {

void endWithThisProcess(QProcess &process)
{
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A test that died before prctl took hold will send no signal, so the child quits here
        // instead.
        if (getppid() != parent)
            _exit(1);
    });
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // A process still running five seconds after SIGTERM is killed and waited for again.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace HelperProcess
