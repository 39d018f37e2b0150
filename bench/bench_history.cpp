// Recording one judged answer in the answer history, the work the practice window adds to each
// Enter: one INSERT committed on its own. Each call is timed by itself so that the median and the
// slow tail both show, with the history empty and holding 100,000 answers.
//
// The database lives in a folder made in the working folder rather than in /tmp, which is often
// a RAM disk: the disk's own cost of a commit belongs in the figure. Run it from a folder on the
// disk that holds the user's data folder (the build folder usually is).

#include "history/AnswerHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

QDateTime at(int second)
{
    return QDateTime(QDate(2026, 12, 12), QTime(18, 0, 0), QTimeZone(3600)).addSecs(second);
}

AnswerJudged answer(int problemNumber)
{
    return {problemNumber,
            QStringLiteral("47"),
            QStringLiteral("+"),
            QStringLiteral("38"),
            QStringLiteral("85"),
            85.0,
            true,
            at(problemNumber),
            at(problemNumber + 2),
            1830};
}

// Tests of 20 answers each, written the fast way (one transaction for the lot) through a
// connection of its own, so that filling the file takes a second rather than minutes.
bool fill(const QString &path, int answers)
{
    AnswerHistory history(path);
    if (!history.open())
        return false;
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        ok = db.open() && db.transaction();
        QSqlQuery test(db);
        QSqlQuery row(db);
        ok = ok &&
             test.prepare("INSERT INTO tests (child_name, child_key, mode, started_at, started_ms, "
                          "problems_planned) VALUES ('Bexo', 'bexo', 'Addition', ?, ?, 20)") &&
             row.prepare("INSERT INTO answers (test_id, problem_number, operand1, sign, operand2, "
                         "typed, expected, correct, shown_at, checked_at, checked_ms, response_ms) "
                         "VALUES (?, ?, '47', '+', '38', '85', 85, 1, ?, ?, ?, 1830)");
        QVariant testId;
        for (int n = 0; ok && n < answers; ++n) {
            if (n % 20 == 0) {
                test.bindValue(0, HistorySchema::isoText(at(n)));
                test.bindValue(1, at(n).toMSecsSinceEpoch());
                ok = test.exec();
                testId = test.lastInsertId();
            }
            row.bindValue(0, testId);
            row.bindValue(1, n % 20 + 1);
            row.bindValue(2, HistorySchema::isoText(at(n)));
            row.bindValue(3, HistorySchema::isoText(at(n + 2)));
            row.bindValue(4, at(n + 2).toMSecsSinceEpoch());
            ok = ok && row.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase("fill");
    return ok;
}

void recordAnswer(benchmark::State &state)
{
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_history-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    if (!dir.isValid() || !fill(path, int(state.range(0)))) {
        state.SkipWithError("cannot make the history file");
        return;
    }
    AnswerHistory history(path);
    const std::optional<qint64> test =
        history.open()
            ? history.startTest({QStringLiteral("Bexo"), QStringLiteral("Addition"), at(0), 20})
            : std::nullopt;
    if (!test) {
        state.SkipWithError(qPrintable(history.errorString()));
        return;
    }

    std::vector<double> micros;
    int problem = 0;
    for (auto _ : state) {
        const AnswerJudged judged = answer(++problem);
        const auto start = std::chrono::steady_clock::now();
        const bool recorded = history.recordAnswer(*test, judged);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        if (!recorded) {
            state.SkipWithError(qPrintable(history.errorString()));
            break;
        }
    }
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    const auto quantile = [&](double q) {
        return micros[std::size_t(q * (micros.size() - 1))];
    };
    state.counters["median_us"] = quantile(0.5);
    state.counters["p99_us"] = quantile(0.99);
    state.counters["max_us"] = micros.back();
}

} // namespace

BENCHMARK(recordAnswer)
    ->ArgName("answers_already")
    ->Arg(0)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// Qt SQL loads its SQLite driver as a plugin, which needs an application object.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
