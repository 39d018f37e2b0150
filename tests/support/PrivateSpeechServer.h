#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class PulseNullSink;

// A private speech server (speech-dispatcher with the espeak-ng voices) that speaks into a
// private sound server's null sink: what the program says can be heard on the sink's recording
// without a sound card and without touching the user's own speech or sound server. Its
// configuration, runtime folder and socket are in a temporary folder of its own, so it also runs
// as root and without a display or session bus. Needs speech-dispatcher and
// speech-dispatcher-espeak-ng.
class PrivateSpeechServer
{
public:
    PrivateSpeechServer();
    ~PrivateSpeechServer();

    PrivateSpeechServer(const PrivateSpeechServer &) = delete;
    PrivateSpeechServer &operator=(const PrivateSpeechServer &) = delete;

    // Starts the server, playing into sink; on failure returns false with the reason in error.
    bool start(const PulseNullSink &sink, QString *error);
    void stop();

    // Points this process's speech clients at the private server, and keeps them from starting a
    // server of their own. Must run before the first speech client connects.
    void useForThisProcess() const;

private:
    QString socketPath() const;
    bool waitForSocket(QString *error);

    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess m_server;
};
