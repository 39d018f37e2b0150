#include "platform/QtProcessLauncher.h"

#include <QElapsedTimer>
#include <QProcess>

void QtProcessLauncher::start(const QString &program, const QStringList &arguments,
                              std::function<void(bool succeeded)> finished)
{
    // Deliberately without a parent: a QProcess that is destroyed kills its program, and an
    // editor the user opened must outlive this program. Each one deletes itself when its program
    // ends; one still running when this program quits is left to run on.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto report = [process, finished = std::move(finished)](bool succeeded) {
        if (finished)
            finished(succeeded);
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [report](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             report(false);
                     });
    auto clock = std::make_shared<QElapsedTimer>();
    QObject::connect(process, &QProcess::finished, process,
                     [report, clock](int exitCode, QProcess::ExitStatus status) {
                         const bool failed = status != QProcess::NormalExit || exitCode != 0;
                         report(!failed || clock->elapsed() > startupMs);
                     });
    clock->start();
    process->start();
}
