// The progress program on a classroom's years of history: opening the window with one child's
// tests table, trends and fact grid shown, and switching the child or the period.
//
//   bench_progress [--history FILE] [Google Benchmark options]
//
// Without --history the benchmark makes (once, and keeps) a history of 1,000,000 answers from 30
// children over three years in bench/history-1M.sqlite of the build folder.

#include "HistoryGenerator.h"

#include "history/HistoryReader.h"
#include "platform/Dialogs.h"
#include "progress/PrintDialog.h"
#include "progress/ProgressWindow.h"
#include "progress/SaveDialog.h"
#include "progress/SystemWallClock.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Nothing in the benchmark asks the user anything.
class SilentDialogs : public Dialogs
{
public:
    MessageAnswer message(const QString &, MessageButtons, MessageIcon, const QString &) override
    {
        return MessageAnswer::Ok;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};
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

QString historyPath;
QTemporaryDir *settingsFolder = nullptr;

// A platform whose remembered choices are the given period and the busiest child's key, so every
// window opens on the same child.
struct BenchPlatform
{
    explicit BenchPlatform(const QString &period)
    {
        const QString path = settingsFolder->filePath(period + QStringLiteral(".ini"));
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Choices/Period"), period);
        settings.setValue(QStringLiteral("Choices/Child"), QStringLiteral("ava"));
        settings.setValue(QStringLiteral("Choices/View"), 0);
        settings.sync();
        platform = std::make_unique<ProgressPlatform>(
            ProgressPlatform{dialogs, clock, saveDialog, printDialog, path, QString()});
    }
    SilentDialogs dialogs;
    SystemWallClock clock;
    NoSaveDialog saveDialog;
    NoPrintDialog printDialog;
    std::unique_ptr<ProgressPlatform> platform;
};

// Shows each of the three views once, so each is laid out and painted, not only built.
void showEveryView(ProgressWindow &window)
{
    auto *views = window.findChild<QTabWidget *>(QStringLiteral("views"));
    for (int i = views->count() - 1; i >= 0; --i) {
        views->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
}

void openAndShow(benchmark::State &state, const char *period)
{
    BenchPlatform bench{QString::fromLatin1(period)};
    qint64 answers = 0;
    for (auto _ : state) {
        auto window = std::make_unique<ProgressWindow>(*bench.platform, historyPath);
        window->show();
        showEveryView(*window);
        answers = window->progress().answers().size();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["answers_shown"] = double(answers);
}

// Cycles one chooser through its items, the views following each time.
void switchChoice(benchmark::State &state, const char *chooser, const char *period)
{
    BenchPlatform bench{QString::fromLatin1(period)};
    ProgressWindow window(*bench.platform, historyPath);
    window.show();
    QCoreApplication::processEvents();
    auto *box = window.findChild<QComboBox *>(QString::fromLatin1(chooser));
    int next = box->currentIndex();
    for (auto _ : state) {
        next = (next + 1) % box->count();
        box->setCurrentIndex(next);
        QCoreApplication::processEvents();
    }
    state.counters["choices"] = box->count();
}

void readOneChild(benchmark::State &state)
{
    HistoryReader reader(historyPath);
    reader.open();
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.history(QStringLiteral("ava"), 0));
}

void listChildren(benchmark::State &state)
{
    HistoryReader reader(historyPath);
    reader.open();
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.children());
}

} // namespace

BENCHMARK_CAPTURE(openAndShow, all, "all")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(openAndShow, last30days, "last30days")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(switchChoice, child_all, "childChooser", "all")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(switchChoice, child_last30days, "childChooser", "last30days")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(switchChoice, period, "periodChooser", "last30days")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(readOneChild)->Unit(benchmark::kMillisecond);
BENCHMARK(listChildren)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // --history FILE is ours; everything else is Google Benchmark's.
    std::vector<char *> rest;
    const QString given = HistoryGenerator::takeHistoryOption(argc, argv, rest);
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    QTemporaryDir settings;
    settingsFolder = &settings;

    historyPath = HistoryGenerator::historyOrShared(given);
    if (historyPath.isEmpty())
        return 1;
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
