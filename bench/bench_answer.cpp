// Enter to the next problem in the real practice window, as the child waits for it: the right
// answer typed, Enter pressed, the answer judged, counted, logged and (with the history)
// recorded, the next problem posed, and the frame that shows it drawn. With and without the
// answer history, with the history and the problems read aloud, and with a school's class server
// configured in each state a lab machine meets it: refusing connections, not answering at all
// (down or unreachable), and slow (a real server behind a network that holds every packet 2 s,
// which the courier keeps connecting through). With a class server each record also waits in the
// outbox and the courier works on its own thread; the wait after Enter must not change. The time
// is the mean wait from Enter to the frame drawn; each run also reports the median, 90th
// percentile and longest wait of its Enters and the CPU time the main thread (the one that draws
// the window) spent per Enter, and with a class server what the courier did meanwhile.
//
// Reading aloud goes through the real speaker to a private speech server speaking into a private
// sound server's null sink, both started here; each Enter cuts off the sentence before. The slow
// class server is a private PostgreSQL server (the test support's, or the one ZIZOD_TEST_SERVER
// describes) behind delay_proxy.py.
//
// The window draws on the offscreen platform; the log and the history live in a folder made in
// the working folder, so a commit costs what it costs on the user's disk (run it from the build
// folder, not from a RAM disk).

#include "history/AnswerHistory.h"
#include "history/ClassCourier.h"
#include "history/ClassDelivery.h"
#include "log/ActivityLog.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProcessLauncher.h"
#include "platform/QtSpeaker.h"
#include "platform/SoundOutput.h"
#include "platform/Speaker.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "practice/MathForm.h"
#include "practice/Scoring.h"
#include "settings/ChildPreferences.h"
#include "settings/SettingsStore.h"
#include "sound/SoundEffects.h"
#include "support/PgTestServer.h"
#include "support/PrivateSpeechServer.h"
#include "support/PulseNullSink.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

// Answers every question with Yes, so a finished test starts the next, and the name prompt with
// the same name.
class QuietDialogs : public Dialogs
{
public:
    MessageAnswer message(const QString &, MessageButtons buttons, MessageIcon,
                          const QString &) override
    {
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    QString input(const QString &, const QString &, const QString &) override
    {
        return QStringLiteral("Bench");
    }
};

// Notes when a widget is next drawn.
class DrawnMark : public QObject
{
public:
    explicit DrawnMark(QWidget *widget) { widget->installEventFilter(this); }
    bool drawn = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            drawn = true;
        return false;
    }
};

class NoProcesses : public ProcessLauncher
{
public:
    void start(const QString &, const QStringList &, std::function<void(bool)>) override {}
};

class NoUrls : public UrlOpener
{
public:
    bool open(const QUrl &) override { return false; }
};

class Silence : public SoundOutput
{
public:
    void play(const QString &) override {}
};

class Mute : public Speaker
{
public:
    void say(const QString &, const QLocale &) override {}
    void stop() override {}
    void setFailureHandler(FailureHandler) override {}
};

// The private sound and speech servers, started once for every benchmark that reads aloud.
struct SpeechServers
{
    PulseNullSink sink;
    PrivateSpeechServer speech;
    // One speaker for every run, so its engine (seconds to load) is loaded once, before the first.
    std::unique_ptr<QtSpeaker> speaker;
    QString error;
    bool started = false;
};

SpeechServers &speechServers()
{
    static SpeechServers servers;
    if (!servers.started && servers.error.isEmpty()) {
        servers.started = servers.sink.start(&servers.error) &&
                          servers.speech.start(servers.sink, &servers.error);
        if (servers.started) {
            servers.speech.useForThisProcess();
            servers.speaker = std::make_unique<QtSpeaker>();
        }
    }
    return servers;
}

enum class Voice { Off, On };

// Ends the run with reason, also on the warning output: Google Benchmark 1.7 aborts in its
// statistics when one repetition of several was skipped, before it prints why.
void skip(benchmark::State &state, const char *reason)
{
    qWarning("bench_answer: %s", reason);
    state.SkipWithError(reason);
}

// The class server a school's machine delivers to, as the courier meets it while the child
// answers: none configured; one whose port refuses every connection; one that never answers a
// connection (a machine that is off, or a network that drops the packets); and a real server
// behind a slow network.
enum class ClassServer { None, Refusing, Unreachable, Slow };

constexpr char classDatabase[] = "bench_answer";
constexpr char classRole[] = "bench_lab";
// How long the slow network holds each packet, each way.
constexpr double slowNetworkSeconds = 2.0;

// The private PostgreSQL server behind the slow network, and that network: started once, for
// the first benchmark that needs them, and stopped by main.
struct SlowClassServer
{
    QTemporaryDir folder;
    QString stateFile;
    bool own = false;
    QProcess proxy;
    quint16 proxyPort = 0;
    QString passwordFile;
    QString error;
    bool started = false;

    bool start()
    {
        passwordFile = folder.filePath(QStringLiteral("bench_lab.password"));
        stateFile = qEnvironmentVariable("ZIZOD_TEST_SERVER");
        if (stateFile.isEmpty()) {
            stateFile = folder.filePath(QStringLiteral("pgserver.state"));
            own = true;
            if (!PgTestServer::startOwn(stateFile, &error))
                return false;
        }
        const PgTestServer server(stateFile);
        if (!server.isValid()) {
            error = server.errorString();
            return false;
        }
        const QString database = QString::fromLatin1(classDatabase);
        if (!server.psql(QStringLiteral("postgres"),
                         QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database), &error) ||
            !server.setup({QStringLiteral("--database"), database, QStringLiteral("create")},
                          &error) ||
            !server.setup({QStringLiteral("--database"), database, QStringLiteral("add-class"),
                           QStringLiteral("4b"), QString::fromLatin1(classRole), passwordFile},
                          &error))
            return false;
        proxy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proxy.start(QStringLiteral("python3"),
                    {QStringLiteral(ZIZOD_DELAY_PROXY), QStringLiteral("127.0.0.1"),
                     QString::number(server.port()), QString::number(slowNetworkSeconds)});
        if (!proxy.waitForStarted() || !proxy.waitForReadyRead(10000)) {
            error = QStringLiteral("the slow network did not start: ") + proxy.errorString();
            return false;
        }
        proxyPort = quint16(proxy.readLine().trimmed().toUInt());
        return proxyPort != 0;
    }

    void stop()
    {
        if (proxy.state() != QProcess::NotRunning) {
            proxy.kill();
            proxy.waitForFinished();
        }
        if (own && started)
            PgTestServer::stopOwn(stateFile);
        started = false;
    }
};

SlowClassServer &theSlowClassServer()
{
    static SlowClassServer server;
    return server;
}

// Started on first use.
SlowClassServer &slowClassServer()
{
    SlowClassServer &server = theSlowClassServer();
    if (!server.started && server.error.isEmpty())
        server.started = server.start();
    return server;
}

// A loopback port whose connections are never answered: its listening socket's queue holds one
// connection that is never taken, so the kernel drops every further attempt's first packet, as
// a server machine that is off or a network that loses everything does.
class UnansweredPort
{
public:
    UnansweredPort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_filler >= 0 &&
            ::connect(m_filler, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~UnansweredPort()
    {
        if (m_filler >= 0)
            ::close(m_filler);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    UnansweredPort(const UnansweredPort &) = delete;
    UnansweredPort &operator=(const UnansweredPort &) = delete;

    // 0 when the port could not be made.
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
};

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double percentile(std::vector<double> sorted, double share)
{
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
}

void enterToNextProblem(benchmark::State &state, bool recording, Voice voice,
                        ClassServer server = ClassServer::None)
{
    SpeechServers *servers = nullptr;
    if (voice == Voice::On) {
        servers = &speechServers();
        if (!servers->started) {
            skip(state, qPrintable(QStringLiteral("no private speech server: ") + servers->error));
            return;
        }
    }
    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("bench-answer-XXXXXX")));
    QuietDialogs dialogs;
    SystemClock clock;
    SystemRandom random;
    NoProcesses processes;
    NoUrls urls;
    Silence silence;
    Mute mute;
    Speaker &speech = voice == Voice::On ? static_cast<Speaker &>(*servers->speaker) : mute;
    Platform platform{
        dialogs, clock,  random,        processes,
        urls,    speech, folder.path(), folder.filePath(QStringLiteral("zizodaved.log"))};
    SettingsStore store(folder.filePath(QStringLiteral("ZizodAved.ini")));
    store.SaveSetting(QStringLiteral("setup"), QStringLiteral("NumberOfProblems"),
                      QStringLiteral("1000"));
    ActivityLog log;
    // Without recording, the history sits where no file can be made, so it is never written.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    blocker.open(QIODevice::WriteOnly);
    AnswerHistory history(recording ? folder.filePath(QStringLiteral("history.sqlite"))
                                    : folder.filePath(QStringLiteral("blocked/history.sqlite")));
    // Where the class server is, in each state.
    quint16 port = 0;
    QString passwordFile = folder.filePath(QStringLiteral("class.password"));
    QTcpServer closed;
    UnansweredPort unanswered;
    switch (server) {
    case ClassServer::None:
        break;
    case ClassServer::Refusing:
        closed.listen(QHostAddress::LocalHost);
        port = closed.serverPort();
        closed.close();
        break;
    case ClassServer::Unreachable:
        port = unanswered.port();
        break;
    case ClassServer::Slow: {
        SlowClassServer &slow = slowClassServer();
        if (!slow.started) {
            skip(state, qPrintable(QStringLiteral("no slow class server: ") + slow.error));
            return;
        }
        port = slow.proxyPort;
        passwordFile = slow.passwordFile;
        break;
    }
    }
    const QString configPath = folder.filePath(QStringLiteral("class-server.conf"));
    if (server != ClassServer::None) {
        if (port == 0) {
            skip(state, "no port for the class server");
            return;
        }
        if (server != ClassServer::Slow) {
            QFile password(passwordFile);
            password.open(QIODevice::WriteOnly);
            password.write("bench\n");
        }
        QFile config(configPath);
        config.open(QIODevice::WriteOnly);
        config.write(QStringLiteral("[ClassServer]\nHost=127.0.0.1\nPort=%1\nDatabase=%2\n"
                                    "Class=%3\nRole=%4\nPasswordFile=%5\nMachine=bench\n")
                         .arg(port)
                         .arg(QLatin1String(classDatabase), QStringLiteral("4b"),
                              QLatin1String(classRole), passwordFile)
                         .toUtf8());
    }
    QString problem;
    ClassDelivery delivery(history, configPath,
                           [&problem](const QString &message) { problem = message; });
    delivery.start();
    SoundEffects sounds(silence, folder.path());
    if (voice == Voice::On)
        ChildPreferences(store).setReadAloud(QStringLiteral("Bench"), true);
    MathForm form(platform, store, log, sounds, history);
    form.Form_Load();
    // Shown, so that each new problem is really drawn.
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        skip(state, "the practice window was never shown");
        return;
    }
    if (voice == Voice::On) {
        // The engine is loaded and speaking before the first Enter is timed.
        const qint64 mark = servers->sink.recordedSamples();
        QDeadlineTimer deadline(120000);
        while (servers->sink.levelFrom(mark).peak == 0 && !deadline.hasExpired())
            QTest::qWait(20);
        if (deadline.hasExpired()) {
            skip(state, "the first problem was never heard");
            return;
        }
    }
    auto *answer = form.findChild<QLineEdit *>(QStringLiteral("TheAnswer"));
    auto *number1 = form.findChild<QLabel *>(QStringLiteral("Number1"));
    auto *sign = form.findChild<QLabel *>(QStringLiteral("Sign"));
    auto *number2 = form.findChild<QLabel *>(QStringLiteral("Number2"));
    // Enter empties the answer box, so the box is drawn again in the frame that shows the next
    // problem, whether or not the problem's numbers changed.
    DrawnMark frame(answer);
    // Wakes the wait below now and then, should a frame never come.
    QTimer wakeUp;
    wakeUp.start(100);
    std::vector<double> waitsUs;
    qint64 cpuNs = 0;
    const qint64 deliveredBefore = delivery.courier() ? delivery.courier()->deliveredRecords() : 0;
    for (auto _ : state) {
        const Scoring::Expected expected = Scoring::expectedAnswer(
            sign->text(), number1->text().toDouble(), number2->text().toDouble());
        answer->setText(QString::number(expected.value));
        frame.drawn = false;
        const qint64 cpuBefore = threadCpuNs();
        QElapsedTimer wait;
        wait.start();
        QTest::keyClick(answer, Qt::Key_Return);
        const QDeadlineTimer deadline(10000);
        while (!frame.drawn && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 waitNs = wait.nsecsElapsed();
        cpuNs += threadCpuNs() - cpuBefore;
        if (!frame.drawn) {
            skip(state, "the next problem was never drawn");
            break;
        }
        state.SetIterationTime(double(waitNs) / 1e9);
        waitsUs.push_back(double(waitNs) / 1e3);
    }
    const auto enters = double(waitsUs.size());
    state.counters["wait_p50_us"] = percentile(waitsUs, 0.5);
    state.counters["wait_p90_us"] = percentile(waitsUs, 0.9);
    state.counters["wait_max_us"] = percentile(waitsUs, 1.0);
    state.counters["main_cpu_us"] = enters > 0 ? double(cpuNs) / 1e3 / enters : 0;
    if (const ClassCourier *courier = delivery.courier()) {
        // What the courier did meanwhile: records it delivered, attempts that failed.
        state.counters["delivered"] = double(courier->deliveredRecords() - deliveredBefore);
        state.counters["failed"] = double(courier->failedAttempts());
    }
    // Whether anything was told to whoever started the program: never, with usable settings.
    state.counters["told"] = problem.isEmpty() ? 0 : 1;
    form.close();
}

} // namespace

// Each run lasts at least 2 s of Enters, so that the courier's pauses and attempts fall within it.
#define ZIZOD_ENTER_BENCHMARK(name, ...)                                                           \
    BENCHMARK_CAPTURE(enterToNextProblem, name, __VA_ARGS__)                                       \
        ->Unit(benchmark::kMicrosecond)                                                            \
        ->UseManualTime()                                                                          \
        ->MinTime(2.0)                                                                             \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true)

ZIZOD_ENTER_BENCHMARK(without_history, false, Voice::Off);
ZIZOD_ENTER_BENCHMARK(recording_history, true, Voice::Off);
ZIZOD_ENTER_BENCHMARK(recording_history_read_aloud, true, Voice::On);
ZIZOD_ENTER_BENCHMARK(class_server_refusing, true, Voice::Off, ClassServer::Refusing);
ZIZOD_ENTER_BENCHMARK(class_server_unreachable, true, Voice::Off, ClassServer::Unreachable);
ZIZOD_ENTER_BENCHMARK(class_server_slow, true, Voice::Off, ClassServer::Slow);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theSlowClassServer().stop();
    return 0;
}
