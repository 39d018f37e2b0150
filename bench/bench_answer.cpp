// Enter to the next problem in the real practice window, as the child waits for it: the right
// answer typed, Enter pressed, the answer judged, counted, logged and (with the history)
// recorded, the next problem posed, and the frame that shows it drawn. With and without the
// answer history, and with the history and the problems read aloud. The difference of the medians
// is what recording, and reading aloud, cost the child at each Enter; the CPU column is the main
// thread's alone, the one that draws the window. With a class server configured each record also
// waits in the outbox, and the courier works on its own thread against a server that refuses or
// never answers: the time must not change.
//
// Reading aloud goes through the real speaker to a private speech server speaking into a private
// sound server's null sink, both started here; each Enter cuts off the sentence before.
//
// The window draws on the offscreen platform; the log and the history live in a folder made in
// the working folder, so a commit costs what it costs on the user's disk (run it from the build
// folder, not from a RAM disk).

#include "history/AnswerHistory.h"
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
#include "support/PrivateSpeechServer.h"
#include "support/PulseNullSink.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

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

// The class server a school's machine delivers to, as the courier meets it while the child
// answers: none configured, one that refuses every connection (nothing listens on its port),
// and one that takes the connection and never answers (slower than any slow server).
enum class ClassServer { None, Refusing, Silent };

void enterToNextProblem(benchmark::State &state, bool recording, Voice voice,
                        ClassServer server = ClassServer::None)
{
    SpeechServers *servers = nullptr;
    if (voice == Voice::On) {
        servers = &speechServers();
        if (!servers->started) {
            state.SkipWithError(
                qPrintable(QStringLiteral("no private speech server: ") + servers->error));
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
    // A port that nobody listens on, or one whose connections wait unanswered.
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost);
    const quint16 port = listener.serverPort();
    if (server == ClassServer::Refusing)
        listener.close();
    const QString configPath = folder.filePath(QStringLiteral("class-server.conf"));
    if (server != ClassServer::None) {
        QFile password(folder.filePath(QStringLiteral("class.password")));
        password.open(QIODevice::WriteOnly);
        password.write("bench\n");
        QFile config(configPath);
        config.open(QIODevice::WriteOnly);
        config.write(QStringLiteral("[ClassServer]\nHost=127.0.0.1\nPort=%1\nDatabase=d\n"
                                    "Class=c\nRole=r\nPasswordFile=%2\n")
                         .arg(port)
                         .arg(password.fileName())
                         .toUtf8());
    }
    ClassDelivery delivery(history, configPath, {});
    delivery.start();
    SoundEffects sounds(silence, folder.path());
    if (voice == Voice::On)
        ChildPreferences(store).setReadAloud(QStringLiteral("Bench"), true);
    MathForm form(platform, store, log, sounds, history);
    form.Form_Load();
    // Shown, so that each new problem is really drawn.
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the practice window was never shown");
        return;
    }
    if (voice == Voice::On) {
        // The engine is loaded and speaking before the first Enter is timed.
        const qint64 mark = servers->sink.recordedSamples();
        QDeadlineTimer deadline(120000);
        while (servers->sink.levelFrom(mark).peak == 0 && !deadline.hasExpired())
            QTest::qWait(20);
        if (deadline.hasExpired()) {
            state.SkipWithError("the first problem was never heard");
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
    for (auto _ : state) {
        const Scoring::Expected expected = Scoring::expectedAnswer(
            sign->text(), number1->text().toDouble(), number2->text().toDouble());
        answer->setText(QString::number(expected.value));
        frame.drawn = false;
        QTest::keyClick(answer, Qt::Key_Return);
        const QDeadlineTimer deadline(10000);
        while (!frame.drawn && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!frame.drawn) {
            state.SkipWithError("the next problem was never drawn");
            break;
        }
    }
    form.close();
}

} // namespace

BENCHMARK_CAPTURE(enterToNextProblem, without_history, false, Voice::Off)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(enterToNextProblem, recording_history, true, Voice::Off)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(enterToNextProblem, recording_history_read_aloud, true, Voice::On)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_CAPTURE(enterToNextProblem, class_server_refusing, true, Voice::Off,
                  ClassServer::Refusing)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(enterToNextProblem, class_server_silent, true, Voice::Off, ClassServer::Silent)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
