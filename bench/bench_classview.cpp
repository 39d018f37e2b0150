// The teacher's class view on a school's history on a real PostgreSQL server: opening a class of
// 30 with every view filled, switching the child, and reading a class without the window.
//
//   bench_classview [--explain] [Google Benchmark options]
//
// The server is the benchmark's own (tests/server/pgserver.sh --keep), kept in bench/classserver
// of the build folder between runs. The first run makes the class database with the class server's
// setup command (10 classes, a machine role each, the teacher of class-00) and generates a school
// history of 10,002,000 answers from 300 children into it (bench/classserver/generate.sql; some
// minutes). --explain prints the server's plans of the class view's queries, as the teacher runs
// them, before the benchmarks.

#include "history/ClassReader.h"
#include "history/ClassSession.h"
#include "platform/Dialogs.h"
#include "progress/ClassWindow.h"
#include "progress/PrintDialog.h"
#include "progress/SaveDialog.h"
#include "progress/WallClock.h"
#include "support/PgTestServer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// prepare creates these three names with the setup command, and login, passwordFile and the
// benchmarks refer to them, so all of them must agree.
const QString database = QStringLiteral("zizodaved_bench");
const QString teacher = QStringLiteral("bench_teacher");
const QString className = QStringLiteral("class-00");

// main sets this to the classserver folder beside the program before prepare runs; passwordFile
// builds on it, so it stays empty until then.
QString serverFolder;
// prepare sets this, either from the bench_generated table of an earlier run or from the moment a
// new history is generated; GeneratedClock and readClass read it.
QDateTime generatedAt; // the "now" of the generated history

// Writes every message the window shows to stderr and answers Ok, and gives an empty answer to
// every prompt, so no dialog waits for a person during a run.
class SilentDialogs : public Dialogs
{
public:
    MessageAnswer message(const QString &text, MessageButtons, MessageIcon,
                          const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return MessageAnswer::Ok;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};
// Saving and printing are always cancelled: an empty file name and no printer.
class NoSaveDialog : public SaveDialog
{
public:
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
};
class NoPrintDialog : public PrintDialog
{
public:
    bool choosePrinter(QPrinter &, QWidget *) override { return false; }
};
// The clock stands at the moment the history was generated, so "this week" is its last week
// whenever the benchmark runs.
class GeneratedClock : public WallClock
{
public:
    QDateTime now() const override { return generatedAt; }
};

// The teacher's password file, the one add-teacher is given in prepare: the server folder joined
// with bench_teacher.password.
QString passwordFile()
{
    return serverFolder + QStringLiteral("/") + teacher + QStringLiteral(".password");
}

QString password()
{
    // An unreadable file gives an empty password; otherwise only the first line counts, without
    // surrounding blanks.
    QFile file(passwordFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine()).trimmed();
}

// The teacher's login over the test server's socket folder and port; it carries no password, which
// callers pass beside it from password().
ClassServerLogin login()
{
    const PgTestServer server;
    ClassServerLogin login;
    login.host = server.socketFolder();
    login.port = server.port();
    login.database = database;
    login.role = teacher;
    return login;
}

// Makes the class database and its history unless an earlier run did.
bool prepare()
{
    const PgTestServer server;
    if (!server.isValid()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.errorString()));
        return false;
    }
    QString output;
    // An earlier complete run leaves bench_generated with one now_ms row; finding it reuses that
    // history and sets generatedAt to the same moment as before, so "this week" keeps meaning the
    // same days.
    if (server.psql(database, QStringLiteral("SELECT now_ms FROM public.bench_generated"),
                    &output) &&
        !output.trimmed().isEmpty()) {
        generatedAt = QDateTime::fromMSecsSinceEpoch(output.trimmed().toLongLong());
        return true;
    }
    std::printf("Generating a school history of 10,002,000 answers in %s (some minutes) ...\n",
                qPrintable(serverFolder));
    std::fflush(stdout);
    // Anything left by an interrupted generation is dropped first, so create starts on a new
    // database; the result of the drop is not checked.
    server.psql(QStringLiteral("postgres"),
                QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database));
    const QStringList inDatabase{QStringLiteral("--database"), database};
    if (!server.setup(inDatabase + QStringList{QStringLiteral("create")}, &output)) {
        std::fprintf(stderr, "%s\n", qPrintable(output));
        return false;
    }
    // Ten classes with a machine role each; the class number is padded to two digits, so k = 3
    // gives class-03 with role bench_machine_3 and its password file bench_machine_3.password.
    for (int k = 0; k < 10; ++k) {
        const QString name = QStringLiteral("class-%1").arg(k, 2, 10, QLatin1Char('0'));
        const QString role = QStringLiteral("bench_machine_%1").arg(k);
        if (!server.setup(inDatabase +
                              QStringList{QStringLiteral("add-class"), name, role,
                                          serverFolder + u'/' + role + QStringLiteral(".password")},
                          &output)) {
            std::fprintf(stderr, "%s\n", qPrintable(output));
            return false;
        }
    }
    // The teacher is added for class-00 alone, the class every benchmark reads.
    if (!server.setup(inDatabase + QStringList{QStringLiteral("add-teacher"), teacher,
                                               passwordFile(), className},
                      &output)) {
        std::fprintf(stderr, "%s\n", qPrintable(output));
        return false;
    }
    // The generation runs for minutes: psql without the test support's time limit.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QProcess psql;
    // The script's output and errors go straight to the benchmark's own console, and
    // waitForFinished(-1) waits with no time limit.
    psql.setProcessChannelMode(QProcess::ForwardedChannels);
    psql.start(QDir(server.binFolder()).filePath(QStringLiteral("psql")),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"),
                server.socketFolder(), QStringLiteral("-p"), QString::number(server.port()),
                QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), database,
                QStringLiteral("-v"), QStringLiteral("now_ms=%1").arg(now), QStringLiteral("-f"),
                QStringLiteral(ZIZOD_SOURCE_DIR "/bench/classserver/generate.sql")});
    // A psql that fails to start or exits with non-zero status fails preparation without writing
    // bench_generated, so the next run generates again.
    if (!psql.waitForFinished(-1) || psql.exitCode() != 0)
        return false;
    // This marker table is written only after generation has succeeded, so its presence is what
    // the check above takes for a complete history.
    if (!server.psql(database,
                     QStringLiteral("CREATE TABLE public.bench_generated AS SELECT %1::bigint AS "
                                    "now_ms")
                         .arg(now),
                     &output)) {
        std::fprintf(stderr, "%s\n", qPrintable(output));
        return false;
    }
    generatedAt = QDateTime::fromMSecsSinceEpoch(now);
    return true;
}

// Owns a ProgressPlatform whose remembered settings, in a temporary folder, name class-00 and the
// given period. The platform refers to the sibling members, so a BenchPlatform stays where it was
// made.
struct BenchPlatform
{
    explicit BenchPlatform(const QString &period)
    {
        const QString path = settings.filePath(QStringLiteral("progress.ini"));
        QSettings remembered(path, QSettings::IniFormat);
        remembered.setValue(QStringLiteral("ClassServer/Class"), className);
        remembered.setValue(QStringLiteral("ClassServer/Period"), period);
        // Flushed to the file before the platform is given its path, so the window reads the class
        // and period from it.
        remembered.sync();
        platform = std::make_unique<ProgressPlatform>(
            ProgressPlatform{dialogs, clock, saveDialog, printDialog, path, QString()});
    }
    QTemporaryDir settings;
    SilentDialogs dialogs;
    GeneratedClock clock;
    NoSaveDialog saveDialog;
    NoPrintDialog printDialog;
    std::unique_ptr<ProgressPlatform> platform;
};

// Until the window has what it asked the server for.
void waitForServer(const ClassWindow &window)
{
    // The wait returns after at most 50 ms, so busy is checked again even when no event arrives.
    while (window.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Shows each view once, so each is laid out and painted, not only built.
void showEveryView(ClassWindow &window)
{
    for (const char *name : {"childViews", "views"}) {
        auto *views = window.findChild<QTabWidget *>(QString::fromLatin1(name));
        // Each tab is made current from the last down to the first, and processEvents lets each
        // lay out and paint before the next.
        for (int i = views->count() - 1; i >= 0; --i) {
            views->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
    }
}

// From asking for the class to every view filled: connecting, the class's table, fact grids
// and who needs help, and the first child's tests, trends and fact grid.
void openClass(benchmark::State &state, const char *period)
{
    BenchPlatform bench{QString::fromLatin1(period)};
    // The password file is read once; login, which builds a PgTestServer, is called inside the
    // timed loop.
    const QString secret = password();
    qint64 children = 0;
    qint64 answers = 0;
    for (auto _ : state) {
        auto window = std::make_unique<ClassWindow>(*bench.platform);
        window->show();
        window->connectTo(login(), secret);
        waitForServer(*window);
        showEveryView(*window);
        // The counts come from the last iteration and are checked after the loop.
        children = window->classProgress().children().size();
        answers = window->childProgress().answers().size();
        // Destroying the window and handling the events its deletion posts fall outside the
        // measured time.
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // Fewer or more than 30 children marks the whole benchmark as failed, though it was still
    // timed.
    if (children != 30)
        state.SkipWithError("the class did not open with its 30 children");
    state.counters["children"] = double(children);
    state.counters["child_answers"] = double(answers);
}

void switchChild(benchmark::State &state, const char *period)
{
    BenchPlatform bench{QString::fromLatin1(period)};
    ClassWindow window(*bench.platform);
    window.show();
    window.connectTo(login(), password());
    waitForServer(window);
    auto *views = window.findChild<QTabWidget *>(QStringLiteral("views"));
    // The last tab is made current so that each change of child fills and draws the child's views.
    views->setCurrentIndex(views->count() - 1); // the child's own views
    auto *box = window.findChild<QComboBox *>(QStringLiteral("childChooser"));
    int next = box->currentIndex();
    qint64 answers = 0;
    for (auto _ : state) {
        // Steps through the children and wraps: with 30 entries, from index 29 the next is 0. Each
        // change makes the window ask the server again, which waitForServer waits out.
        next = (next + 1) % box->count();
        box->setCurrentIndex(next);
        waitForServer(window);
        QCoreApplication::processEvents();
        answers = window.childProgress().answers().size();
    }
    state.counters["child_answers"] = double(answers);
}

// The server's part alone: the three queries of a class, without the window.
void readClass(benchmark::State &state, Period period)
{
    // The reader opens once, outside the timing; each iteration takes a snapshot of class-00 over
    // spans fixed from generatedAt, and DoNotOptimize keeps the result from being discarded.
    ClassReader reader;
    if (!reader.open(login(), password())) {
        state.SkipWithError(qPrintable(reader.errorString()));
        return;
    }
    const ClassSpans spans = ClassProgress::spans(period, generatedAt);
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.snapshot(className, spans));
}

void printPlans()
{
    // A connection of its own, named plans, so it does not disturb the default one.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("plans"));
    const ClassServerLogin where = login();
    db.setHostName(where.host);
    db.setPort(where.port);
    db.setDatabaseName(where.database);
    db.setUserName(where.role);
    db.setPassword(password());
    if (!db.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        return;
    }
    // The plans the reader's own session gets.
    for (const QString &statement : ClassReader::sessionSettings())
        QSqlQuery(db).exec(statement);
    // Last 30 days, the same span the openClass and readClass benchmarks default to.
    const ClassSpans spans = ClassProgress::spans(Period::Last30Days, generatedAt);
    const struct
    {
        ClassReader::Query query;
        const char *name;
    } queries[] = {{ClassReader::Query::Children, "children"},
                   {ClassReader::Query::WeekCounts, "week counts"},
                   {ClassReader::Query::FactTries, "fact tries (last 30 days)"},
                   {ClassReader::Query::Tests, "one child's tests (last 30 days)"},
                   {ClassReader::Query::Answers, "one child's answers (last 30 days)"}};
    for (const auto &[which, name] : queries) {
        // EXPLAIN cannot be prepared: the values go into the statement as literals.
        QString sql = ClassReader::sql(which);
        // Each placeholder becomes a literal: numbers as they are, the class and child quoted as
        // strings. The word boundary after a name keeps it from replacing the start of a longer
        // placeholder that begins with the same letters.
        const std::pair<const char *, QString> values[] = {
            {":class", QStringLiteral("'%1'").arg(className)},
            {":week", QString::number(spans.weekFromMs)},
            {":previousWeek", QString::number(spans.previousWeekFromMs)},
            {":periodFrom", QString::number(spans.periodFromMs)},
            {":earlierFrom", QString::number(spans.earlierFromMs)},
            {":earlierTo", QString::number(spans.earlierToMs)},
            {":tries", QStringLiteral("3")},
            {":child", QStringLiteral("'child 007'")},
            {":from", QString::number(spans.periodFromMs)}};
        for (const auto &[placeholder, value] : values)
            sql.replace(QRegularExpression(QLatin1String(placeholder) + QStringLiteral("\\b")),
                        value);
        QSqlQuery query(db);
        std::printf("\n== %s\n", name);
        // EXPLAIN ANALYZE really runs the query; a failing query prints its error, and the next
        // query is still explained.
        if (!query.exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + sql)) {
            std::printf("error: %s\n", qPrintable(query.lastError().text()));
            continue;
        }
        // Each result row is one line of the plan.
        while (query.next())
            std::printf("%s\n", qPrintable(query.value(0).toString()));
    }
    std::fflush(stdout);
    db.close();
}

} // namespace

BENCHMARK_CAPTURE(openClass, last30days, "last30days")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(openClass, last7days, "last7days")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(openClass, all, "all")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(switchChild, last30days, "last30days")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(switchChild, all, "all")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(readClass, last30days, Period::Last30Days)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool explain = false;
    std::vector<char *> rest;
    // --explain is taken out before QApplication and Google Benchmark see the arguments; the loop
    // starts at 0, so the program's name stays first.
    for (int i = 0; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--explain")
            explain = true;
        else
            rest.push_back(argv[i]);
    }
    // QApplication and benchmark::Initialize both take this count by reference and may remove
    // options they recognise, so it must outlive the application object.
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());

    serverFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/classserver");
    const QString state = serverFolder + QStringLiteral("/state");
    QString output;
    // Starts the kept server, or reuses one an earlier run left in the state folder; on failure
    // its output is printed and the program exits with 1.
    if (!PgTestServer::startKept(state, serverFolder, &output)) {
        std::fprintf(stderr, "%s", qPrintable(output));
        return 1;
    }
    // Set before prepare, login and the benchmarks construct their PgTestServer objects.
    qputenv("ZIZOD_TEST_SERVER", QFile::encodeName(state));
    int result = 0;
    if (!prepare()) {
        result = 1;
    } else {
        if (explain)
            printPlans();
        benchmark::Initialize(&restCount, rest.data());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    // The server is stopped whether or not preparation succeeded; its state folder stays, so the
    // next run's prepare finds the history already there.
    PgTestServer::stopOwn(state);
    return result;
}
