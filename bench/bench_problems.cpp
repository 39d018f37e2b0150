// Posing one problem in each mode, counting the settings reads it makes, at the default ranges
// and at the hardest ranges the settings window accepts.

#include "platform/SystemRandom.h"
#include "practice/ProblemGenerator.h"
#include "settings/SettingsStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void pose(benchmark::State &state, const char *mode, bool hardest)
{
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("ZizodAved.ini"));
    if (hardest) {
        store.SaveSetting("setup", "AdditionLow", "998");
        store.SaveSetting("setup", "AdditionHigh", "999");
        store.SaveSetting("setup", "SubtractionHigh", "999");
        store.SaveSetting("setup", "MultiplicationLevel", "30");
        store.SaveSetting("setup", "DivisionHigh", "999");
    } else {
        // The defaults, stored as a first save from the settings window leaves them.
        store.SaveSetting("setup", "AdditionLow", "0");
        store.SaveSetting("setup", "AdditionHigh", "100");
        store.SaveSetting("setup", "SubtractionHigh", "100");
        store.SaveSetting("setup", "MultiplicationLevel", "12");
        store.SaveSetting("setup", "DivisionHigh", "10");
    }
    SystemRandom random;
    const QString type = QString::fromLatin1(mode);
    for (auto _ : state)
        benchmark::DoNotOptimize(ProblemGenerator::draw(type, store, random));
}

} // namespace

BENCHMARK_CAPTURE(pose, Addition_default, "Addition", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pose, Subtraction_default, "Subtraction", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pose, Multiplication_default, "Multiplication", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pose, Division_default, "Division", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pose, Addition_hardest, "Addition", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pose, Subtraction_hardest, "Subtraction", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pose, Multiplication_hardest, "Multiplication", true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pose, Division_hardest, "Division", true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
