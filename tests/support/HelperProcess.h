#pragma once

class QProcess;

// The servers and recorders a test starts for itself, and only those.
namespace HelperProcess {

// Ties the process about to be started to this test process, so a test that crashes or is
// killed on a timeout leaves nothing behind.
void endWithThisProcess(QProcess &process);

// Asks the process to end, and kills it when it will not; by its own process id alone.
void stop(QProcess &process);

} // namespace HelperProcess
