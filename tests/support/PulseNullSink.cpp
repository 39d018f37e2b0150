/*
 * Runs a private pulseaudio server whose only sink is a null sink, plus a parec process that
 * records that sink's monitor as raw mono s16le at sampleRate, so tests can measure what was
 * played. start() must come first: it creates the temporary folder that clientEnvironment(),
 * serverAddress() and the socket are all built from. It then waits until the server lists the
 * sink, and then until the recorder has delivered a tenth of a second. Recorded bytes pile up in
 * m_recorded only when recordedSamples() runs, directly or through samplesFrom() and levelFrom(),
 * so a sample index counts from the start of the recording. The destructor runs stop().
 */
#include "PulseNullSink.h"

#include "HelperProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <cstring>

namespace {

// The same name goes into the server's null-sink module, the readiness check in waitForServer()
// and parec's monitor device.
const QString sinkName = QStringLiteral("zizod_test");

// Reads only standard error, because the server is started with --log-target=stderr.
QString runError(QProcess &process)
{
    return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
}

} // namespace

PulseNullSink::PulseNullSink() = default;

PulseNullSink::~PulseNullSink()
{
    stop();
}

bool PulseNullSink::start(QString *error)
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString recorder = QStandardPaths::findExecutable(QStringLiteral("parec"));
    const QString control = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    // The programs are looked up on PATH, and pactl and parec are later started by bare name from
    // the same PATH.
    if (server.isEmpty() || recorder.isEmpty() || control.isEmpty()) {
        *error = QStringLiteral("pulseaudio, parec or pactl is not installed (Debian packages "
                                "pulseaudio and pulseaudio-utils)");
        return false;
    }

    // Each start makes a fresh folder; stop() removes it with everything the server wrote there.
    m_folder = std::make_unique<QTemporaryDir>();
    // The unix socket path must fit in 108 bytes, which a long TMPDIR could exceed.
    if (!m_folder->isValid() || serverAddress().size() > 100) {
        *error = QStringLiteral("no usable temporary folder for the server's socket");
        return false;
    }
    // Only the runtime folder is made here; it becomes the server's XDG_RUNTIME_DIR.
    QDir(m_folder->path()).mkpath(QStringLiteral("runtime"));
    QFile clientConfig(m_folder->filePath(QStringLiteral("client.conf")));
    // A client that cannot reach the private server must fail, not start a server of its own.
    if (!clientConfig.open(QIODevice::WriteOnly) || clientConfig.write("autospawn = no\n") < 0) {
        *error = QStringLiteral("cannot write the client configuration");
        return false;
    }
    clientConfig.close();

    // Built from nothing rather than inherited, so the server can reach neither the user's session
    // bus nor the user's own sound server's folders.
    QProcessEnvironment environment;
    // PATH is the one variable taken from this process, so the server's helpers can still be
    // found.
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), m_folder->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder->filePath("runtime"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder->filePath("config"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_folder->filePath("state"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_folder->filePath("cache"));
    m_server.setProcessEnvironment(environment);
    HelperProcess::endWithThisProcess(m_server);
    m_server.setWorkingDirectory(m_folder->path());
    // --system=false with a private folder also runs as root (CI), where it only warns. The null
    // sink uses the sounds' own format so what is recorded is what was played, sample for sample.
    m_server.start(server,
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                    QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=false"), QStringLiteral("--disable-shm=true"),
                    QStringLiteral("--realtime=false"), QStringLiteral("--high-priority=false"),
                    QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"),
                    QStringLiteral("--load=module-null-sink sink_name=%1 rate=%2 channels=1 "
                                   "format=s16le")
                        .arg(sinkName)
                        .arg(sampleRate),
                    QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1")
                        .arg(m_folder->filePath(QStringLiteral("native")))});
    // A successful start only means the program launched; waitForServer() checks that it answers.
    if (!m_server.waitForStarted(5000)) {
        *error = QStringLiteral("cannot run pulseaudio: ") + m_server.errorString();
        return false;
    }
    // The recorder starts only after the server lists the sink, because parec records that sink's
    // monitor.
    return waitForServer(error) && startRecorder(error);
}

bool PulseNullSink::waitForServer(QString *error)
{
    const QDeadlineTimer deadline(10000);
    QString lastAnswer;
    while (!deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning) {
            *error = QStringLiteral("pulseaudio exited at start: ") + runError(m_server);
            return false;
        }
        // Each try runs "pactl list short sinks" as a client of the private server. The server
        // counts as ready once pactl exits with 0 and its output contains the sink name.
        QProcess query;
        query.setProcessEnvironment(clientEnvironment());
        query.start(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
        if (query.waitForFinished(3000) && query.exitCode() == 0 &&
            query.readAllStandardOutput().contains(sinkName.toUtf8()))
            return true;
        // The last complaint from pactl is kept for the error message if the deadline passes.
        lastAnswer = runError(query);
        QTest::qWait(50);
    }
    *error = QStringLiteral("pulseaudio did not answer: ") + lastAnswer + u' ' + runError(m_server);
    return false;
}

bool PulseNullSink::startRecorder(QString *error)
{
    m_recorder.setProcessEnvironment(clientEnvironment());
    HelperProcess::endWithThisProcess(m_recorder);
    // A short latency keeps what has been recorded close behind what is being played.
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=%1.monitor").arg(sinkName), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(sampleRate),
                      QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    const QDeadlineTimer deadline(10000);
    // sampleRate / 10 is 2205 samples, or 4410 bytes: a tenth of a second that shows data is
    // flowing from the monitor.
    while (!deadline.hasExpired() && recordedSamples() < sampleRate / 10) {
        if (m_recorder.state() == QProcess::NotRunning) {
            *error = QStringLiteral("parec exited at start: ") + runError(m_recorder);
            return false;
        }
        QTest::qWait(20);
    }
    // The loop can also end on the deadline, so the count is checked again here.
    if (recordedSamples() < sampleRate / 10) {
        *error = QStringLiteral("parec recorded nothing from the null sink");
        return false;
    }
    return true;
}

void PulseNullSink::stop()
{
    // Only the two processes started here, each by its own process id.
    if (m_recorder.state() != QProcess::NotRunning) {
        // The recorder is killed and waited on for up to 5 s before the server stops and the
        // folder is removed.
        m_recorder.kill();
        m_recorder.waitForFinished(5000);
    }
    HelperProcess::stop(m_server);
    m_folder.reset();
}

void PulseNullSink::useForThisProcess() const
{
    // Only the three PULSE_ variables go into this process; its own PATH and HOME stay as they
    // are.
    const QProcessEnvironment environment = clientEnvironment();
    for (const char *name : {"PULSE_SERVER", "PULSE_COOKIE", "PULSE_CLIENTCONFIG"})
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
}

QProcessEnvironment PulseNullSink::clientEnvironment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), m_folder->path());
    environment.insert(QStringLiteral("PULSE_SERVER"), serverAddress());
    // Without these the client library would read and write the user's own cookie and settings.
    environment.insert(QStringLiteral("PULSE_COOKIE"), m_folder->filePath("cookie"));
    environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), m_folder->filePath("client.conf"));
    return environment;
}

QString PulseNullSink::serverAddress() const
{
    // "unix:" followed by a path is the server address form for a local socket. The path is the
    // same socket given to module-native-protocol-unix.
    return QStringLiteral("unix:") + m_folder->filePath(QStringLiteral("native"));
}

qint64 PulseNullSink::recordedSamples()
{
    // Drains the recorder's pipe into m_recorded. The integer division drops a trailing odd byte,
    // so 4411 bytes count as 2205 samples.
    m_recorded += m_recorder.readAllStandardOutput();
    return m_recorded.size() / qint64(sizeof(qint16));
}

QList<qint16> PulseNullSink::samplesFrom(qint64 first)
{
    // When first is at or past the end, count is zero or negative and an empty list comes back.
    // With first = 100 and 2205 samples recorded, 2105 samples are copied from byte 200.
    const qint64 count = recordedSamples() - first;
    QList<qint16> samples(qMax<qint64>(count, 0));
    if (count > 0)
        std::memcpy(samples.data(), m_recorded.constData() + first * qint64(sizeof(qint16)),
                    size_t(count) * sizeof(qint16));
    return samples;
}

PulseNullSink::Level PulseNullSink::levelFrom(qint64 first)
{
    return levelOf(samplesFrom(first));
}

PulseNullSink::Level PulseNullSink::levelOf(const QList<qint16> &samples)
{
    Level level;
    double sumOfSquares = 0.0;
    for (const qint16 sample : samples) {
        // The sample is widened to int before qAbs, so -32768 gives 32768, which would not fit in
        // qint16.
        level.peak = qMax(level.peak, qAbs(int(sample)));
        // Squares are summed in double, so long recordings cannot overflow an integer.
        sumOfSquares += double(sample) * sample;
    }
    // An empty list leaves peak and rms at 0. The samples {3, -4} give peak 4 and rms sqrt((9 +
    // 16) / 2), about 3.54.
    if (!samples.isEmpty())
        level.rms = std::sqrt(sumOfSquares / double(samples.size()));
    return level;
}
