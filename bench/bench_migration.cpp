// Bringing a classroom's history of 1,000,000 answers, written by the first version of the
// program, up to date: the first open (the migration, which the practice program runs at the
// first test start after an upgrade) and the first test start of a child with weak facts first
// after it (which reads what that child's answers say of each fact).
//
//   bench_migration [--history FILE] [Google Benchmark options]
//
// Without --history it uses (and makes once, as bench_progress does) bench/history-1M.sqlite of
// the build folder. A copy of it is taken back to the first version once; each timed step works
// on a fresh copy of that, or of the file its first open left.

#include "HistoryGenerator.h"
#include "support/HistoryFixture.h"

#include "history/AnswerHistory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

QTemporaryDir folder;
QString version1Path;
QString openedPath;
QString busiestChild;

QString workPath()
{
    return folder.filePath(QStringLiteral("work.sqlite"));
}

// A fresh copy of the file at source where the timed step works, without any write-ahead log of
// an earlier copy.
bool freshCopy(const QString &source)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(workPath() + suffix);
    return QFile::copy(source, workPath());
}

// The first open of a first-version file: the schema brought up to date.
void firstOpen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!freshCopy(version1Path)) {
            state.SkipWithError("no copy");
            return;
        }
        state.ResumeTiming();
        AnswerHistory history(workPath());
        if (!history.open()) {
            state.SkipWithError(qPrintable(history.errorString()));
            return;
        }
    }
}

// The first test start with weak facts first of the child with the most answers, once the file
// has been opened: what that child's answers say of each multiplication fact, read.
void firstPlannedTest(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!freshCopy(openedPath)) {
            state.SkipWithError("no copy");
            return;
        }
        auto history = std::make_unique<AnswerHistory>(workPath());
        if (!history->open()) {
            state.SkipWithError(qPrintable(history->errorString()));
            return;
        }
        state.ResumeTiming();
        const auto memories = history->factMemories(busiestChild, Mode::Multiplication);
        if (!memories) {
            state.SkipWithError(qPrintable(history->errorString()));
            return;
        }
        benchmark::DoNotOptimize(memories->size());
        state.PauseTiming();
        history.reset();
        state.ResumeTiming();
    }
}

// The child with the most answers.
QString findBusiest(const QString &path)
{
    QString child;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "busiest");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT t.child_key, count(*) FROM answers AS a JOIN tests AS t "
                                  "ON t.id = a.test_id GROUP BY 1 ORDER BY 2 DESC LIMIT 1"));
        if (query.next()) {
            child = query.value(0).toString();
            std::printf("busiest: %s, %d answers\n", qPrintable(child), query.value(1).toInt());
        }
    }
    QSqlDatabase::removeDatabase("busiest");
    return child;
}

} // namespace

BENCHMARK(firstOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(firstPlannedTest)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char *argv[])
{
    std::vector<char *> rest;
    const QString given = HistoryGenerator::takeHistoryOption(argc, argv, rest);
    int restCount = int(rest.size());
    QCoreApplication app(restCount, rest.data());
    const QString historyPath = HistoryGenerator::historyOrShared(given);
    if (historyPath.isEmpty())
        return 1;
    version1Path = folder.filePath(QStringLiteral("version1.sqlite"));
    openedPath = folder.filePath(QStringLiteral("opened.sqlite"));
    if (!QFile::copy(historyPath, version1Path))
        return 1;
    {
        HistoryFixture fixture(version1Path);
        if (!fixture.downgradeToVersion1() || !fixture.exec(QStringLiteral("VACUUM")))
            return 1;
    }
    busiestChild = findBusiest(version1Path);
    if (!freshCopy(version1Path))
        return 1;
    {
        AnswerHistory history(workPath());
        if (!history.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(history.errorString()));
            return 1;
        }
    }
    if (!QFile::copy(workPath(), openedPath))
        return 1;
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
