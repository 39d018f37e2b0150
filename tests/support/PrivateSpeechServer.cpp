#include "PrivateSpeechServer.h"

#include "HelperProcess.h"
#include "PulseNullSink.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTest>

namespace {

// Where Debian keeps the espeak-ng output module's settings.
const QStringList moduleSettings = {
    QStringLiteral("/etc/speech-dispatcher/modules/espeak-ng.conf"),
    QStringLiteral("/usr/share/speech-dispatcher/conf/modules/espeak-ng.conf")};

// Only the one voice module the tests need, playing through the sound server; the server never
// quits on its own while the test is between clients.
constexpr char serverSettings[] = "LogLevel 2\n"
                                  "AudioOutputMethod \"pulse\"\n"
                                  "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                  "DefaultModule espeak-ng\n"
                                  "DefaultLanguage \"en\"\n";

} // namespace

PrivateSpeechServer::PrivateSpeechServer() = default;

PrivateSpeechServer::~PrivateSpeechServer()
{
    stop();
}

bool PrivateSpeechServer::start(const PulseNullSink &sink, QString *error)
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (server.isEmpty() ||
        !QFileInfo::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"))) {
        *error = QStringLiteral("speech-dispatcher or its espeak-ng module is not installed "
                                "(Debian packages speech-dispatcher and "
                                "speech-dispatcher-espeak-ng)");
        return false;
    }
    m_folder = std::make_unique<QTemporaryDir>();
    // The unix socket path must fit in 108 bytes, which a long TMPDIR could exceed.
    if (!m_folder->isValid() || socketPath().size() > 100) {
        *error = QStringLiteral("no usable temporary folder for the server's socket");
        return false;
    }
    const QDir folder(m_folder->path());
    for (const char *name : {"config/modules", "runtime", "log"})
        folder.mkpath(QString::fromLatin1(name));
    QFile settings(folder.filePath(QStringLiteral("config/speechd.conf")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(serverSettings) < 0) {
        *error = QStringLiteral("cannot write the server's settings");
        return false;
    }
    settings.close();
    const auto module = std::find_if(moduleSettings.begin(), moduleSettings.end(),
                                     [](const QString &path) { return QFile::exists(path); });
    if (module == moduleSettings.end() ||
        !QFile::copy(*module, folder.filePath(QStringLiteral("config/modules/espeak-ng.conf")))) {
        *error = QStringLiteral("no espeak-ng module settings to copy");
        return false;
    }

    // The sound server's client settings, and nothing of the user's: no session bus, no folders.
    QProcessEnvironment environment = sink.clientEnvironment();
    environment.insert(QStringLiteral("HOME"), m_folder->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath("runtime"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath("config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath("cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), folder.filePath("state"));
    m_server.setProcessEnvironment(environment);
    m_server.setWorkingDirectory(m_folder->path());
    // What it says on its own goes to a file, where a failed start can be read.
    m_server.setStandardOutputFile(folder.filePath("log/server.out"));
    m_server.setStandardErrorFile(folder.filePath("log/server.out"), QIODevice::Append);
    HelperProcess::endWithThisProcess(m_server);
    m_server.start(server, {QStringLiteral("--run-single"), QStringLiteral("--timeout=0"),
                            QStringLiteral("--config-dir=") + folder.filePath("config"),
                            QStringLiteral("--communication-method=unix_socket"),
                            QStringLiteral("--socket-path=") + socketPath(),
                            QStringLiteral("--pid-file=") + folder.filePath("speechd.pid"),
                            QStringLiteral("--log-dir=") + folder.filePath("log"),
                            QStringLiteral("--log-level=2")});
    if (!m_server.waitForStarted(5000)) {
        *error = QStringLiteral("cannot run speech-dispatcher: ") + m_server.errorString();
        return false;
    }
    return waitForSocket(error);
}

bool PrivateSpeechServer::waitForSocket(QString *error)
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning) {
            QFile output(m_folder->filePath(QStringLiteral("log/server.out")));
            output.open(QIODevice::ReadOnly);
            *error = QStringLiteral("speech-dispatcher exited at start: ") +
                     QString::fromLocal8Bit(output.readAll().right(2000));
            return false;
        }
        QLocalSocket probe;
        probe.connectToServer(socketPath());
        if (probe.waitForConnected(1000))
            return true;
        QTest::qWait(50);
    }
    *error = QStringLiteral("speech-dispatcher never listened on ") + socketPath();
    return false;
}

void PrivateSpeechServer::stop()
{
    // Only the server started here, by its own process id; its voice module ends with it.
    HelperProcess::stop(m_server);
    m_folder.reset();
}

void PrivateSpeechServer::useForThisProcess() const
{
    qputenv("SPEECHD_ADDRESS", (QStringLiteral("unix_socket:") + socketPath()).toLocal8Bit());
    // A client that cannot reach it must fail, not start a server of its own somewhere else.
    qputenv("SPEECHD_CMD", "/bin/false");
}

QString PrivateSpeechServer::socketPath() const
{
    return m_folder->filePath(QStringLiteral("speechd.sock"));
}
