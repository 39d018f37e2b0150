// Choosing the next problem with the review plan from a classroom's history of 1,000,000
// answers: at the start of a test (the child's memories of a mode read from the history, the
// plan made and its first fact chosen) and for each problem after that (the ranges read from the
// settings file, the fact chosen, the answer told).
//
//   bench_reviewplan [--history FILE] [Google Benchmark options]
//
// Without --history it uses (and makes once, as bench_progress does) bench/history-1M.sqlite of
// the build folder. The practice program opens its history once per run; so does the benchmark,
// and a history of the first version is brought up to date then, outside the timing.

#include "HistoryGenerator.h"

#include "history/AnswerHistory.h"
#include "platform/SystemRandom.h"
#include "practice/ProblemGenerator.h"
#include "practice/ReviewProblems.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

QString historyPath;
std::unique_ptr<AnswerHistory> history;
QString busiestChild;
Mode busiestMode = Mode::Multiplication;

// The child and mode with the most facts in memory: the most rows a test start reads.
void findBusiest()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "busiest");
    db.setDatabaseName(historyPath);
    db.open();
    {
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT child_key, mode, count(*) FROM fact_memory "
                                  "GROUP BY child_key, mode ORDER BY 3 DESC LIMIT 1"));
        if (query.next()) {
            busiestChild = query.value(0).toString();
            busiestMode = Modes::fromName(query.value(1).toString()).value_or(Mode::Multiplication);
            std::printf("busiest: %s, %s, %d facts in memory\n", qPrintable(busiestChild),
                        qPrintable(query.value(1).toString()), query.value(2).toInt());
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("busiest");
}

// A settings file as a parent leaves it, with Setup's ranges wide enough for every fact met.
struct Settings
{
    Settings()
    {
        store = std::make_unique<SettingsStore>(folder.filePath(QStringLiteral("ZizodAved.ini")));
        store->save(QStringLiteral("setup"), {{QStringLiteral("MultiplicationLevel"), "30"},
                                              {QStringLiteral("DivisionHigh"), "999"},
                                              {QStringLiteral("AdditionHigh"), "999"},
                                              {QStringLiteral("SubtractionHigh"), "999"}});
    }
    QTemporaryDir folder;
    std::unique_ptr<SettingsStore> store;
};

qint64 today()
{
    return QDate::currentDate().toJulianDay();
}

void testStart(benchmark::State &state)
{
    Settings settings;
    SystemRandom random;
    for (auto _ : state) {
        ReviewPlan plan(busiestMode, history->factMemories(busiestChild, busiestMode).value(),
                        today(), random);
        ReviewProblems problems(std::move(plan), *settings.store, random);
        benchmark::DoNotOptimize(problems.next(Modes::info(busiestMode).name.toString()));
    }
}

// The part of a test start that reads the history.
void readMemories(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(history->factMemories(busiestChild, busiestMode));
}

void perProblem(benchmark::State &state)
{
    Settings settings;
    SystemRandom random;
    const QString modeName = Modes::info(busiestMode).name.toString();
    std::unique_ptr<ReviewProblems> problems;
    int asked = 0;
    for (auto _ : state) {
        // A fresh test every 20 problems, made outside the timing.
        if (asked % 20 == 0) {
            state.PauseTiming();
            problems = std::make_unique<ReviewProblems>(
                ReviewPlan(busiestMode, history->factMemories(busiestChild, busiestMode).value(),
                           today(), random),
                *settings.store, random);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(problems->next(modeName));
        problems->answered(random.below(4) > 0);
        ++asked;
    }
}

} // namespace

BENCHMARK(testStart)->Unit(benchmark::kMillisecond);
BENCHMARK(readMemories)->Unit(benchmark::kMillisecond);
BENCHMARK(perProblem)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    std::vector<char *> rest;
    const QString given = HistoryGenerator::takeHistoryOption(argc, argv, rest);
    int restCount = int(rest.size());
    QCoreApplication app(restCount, rest.data());
    historyPath = HistoryGenerator::historyOrShared(given);
    if (historyPath.isEmpty())
        return 1;
    QElapsedTimer opening;
    opening.start();
    history = std::make_unique<AnswerHistory>(historyPath);
    if (!history->open()) {
        std::fprintf(stderr, "%s\n", qPrintable(history->errorString()));
        return 1;
    }
    std::printf("history opened (and brought up to date) in %.2f s\n",
                double(opening.elapsed()) / 1000.0);
    findBusiest();
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    history.reset();
    return 0;
}
