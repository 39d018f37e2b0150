// Starts a private sound server with a null sink and a private speech server speaking into it,
// for the end-to-end scripts, which cannot start them themselves the way the Qt tests do. Writes
// into FOLDER:
//   environment  shell lines that point a program's speech client at the speech server
//   levels       one line per 50 ms recorded from the sink: its first sample's number and the
//                loudest sample in it, so a script can tell when something was heard
// It runs until its standard input closes, then stops both servers and cleans up after them.
//
// Usage: private_speech FOLDER <&FD

#include "support/PrivateSpeechServer.h"
#include "support/PulseNullSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: private_speech FOLDER <&FD (runs until its standard input closes)");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    PulseNullSink sink;
    PrivateSpeechServer speech;
    QString error;
    if (!sink.start(&error) || !speech.start(sink, &error)) {
        qCritical("private_speech: %s", qUtf8Printable(error));
        return 1;
    }
    speech.useForThisProcess();

    QFile levels(folder.filePath(QStringLiteral("levels")));
    if (!levels.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qCritical("private_speech: cannot write %s", qUtf8Printable(levels.fileName()));
        return 1;
    }
    constexpr qint64 chunk = PulseNullSink::sampleRate / 20;
    qint64 written = sink.recordedSamples();
    QTimer collector;
    QObject::connect(&collector, &QTimer::timeout, [&] {
        while (sink.recordedSamples() - written >= chunk) {
            const QList<qint16> samples = sink.samplesFrom(written).first(chunk);
            levels.write(QByteArray::number(written) + ' ' +
                         QByteArray::number(PulseNullSink::levelOf(samples).peak) + '\n');
            written += chunk;
        }
    });
    collector.start(20);

    // Written last and whole, so a script that sees the file finds both servers up.
    QSaveFile environment(folder.filePath(QStringLiteral("environment")));
    environment.open(QIODevice::WriteOnly);
    for (const char *name : {"SPEECHD_ADDRESS", "SPEECHD_CMD"}) {
        environment.write(QByteArray("export ") + name + "='" + qgetenv(name) + "'\n");
    }
    if (!environment.commit()) {
        qCritical("private_speech: cannot write %s", qUtf8Printable(environment.fileName()));
        return 1;
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    const int status = app.exec();
    speech.stop();
    sink.stop();
    return status;
}
