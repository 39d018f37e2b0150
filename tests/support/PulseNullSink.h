#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A private sound server whose only output is a null sink, with a recorder on that sink's
// monitor: sound played into it can be measured without a sound card, and without touching the
// user's own sound server. Needs the pulseaudio and parec programs.
class PulseNullSink
{
public:
    static constexpr int sampleRate = 22050;

    struct Level
    {
        int peak = 0;
        double rms = 0.0;
    };

    PulseNullSink();
    ~PulseNullSink();

    PulseNullSink(const PulseNullSink &) = delete;
    PulseNullSink &operator=(const PulseNullSink &) = delete;

    // Starts the server and the recorder; on failure returns false with the reason in error.
    bool start(QString *error);
    void stop();

    // Points this process's sound clients at the private server. Must run before the first
    // sound client connects: the client library picks its server only once.
    void useForThisProcess() const;
    // What a sound client started from here needs in its environment to reach the server.
    QProcessEnvironment clientEnvironment() const;

    // Samples recorded so far; each call collects what the recorder has delivered since.
    qint64 recordedSamples();
    QList<qint16> samplesFrom(qint64 first);
    Level levelFrom(qint64 first);

    static Level levelOf(const QList<qint16> &samples);

private:
    bool waitForServer(QString *error);
    bool startRecorder(QString *error);
    QString serverAddress() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess m_server;
    QProcess m_recorder;
    QByteArray m_recorded;
};
