// What saving costs: one save of the settings window's seven values into settings files of
// several sizes (the edit alone, and the whole save with its lock, fresh read, write, sync and
// rename), and what flushing the activity log to the device adds to a record.

#include "log/ActivityLog.h"
#include "settings/IniText.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QStringList windowKeys = {"AdditionHigh",        "AdditionLow",  "SubtractionHigh",
                                "MultiplicationLevel", "DivisionHigh", "NumberOfProblems",
                                "PlaySounds"};

SettingsStore::Values windowValues(int round)
{
    SettingsStore::Values values;
    for (const QString &key : windowKeys)
        values.append({key, QString::number(round % 2 ? 100 : 99)});
    return values;
}

// A settings file of about size bytes: the seven keys after lines of notes kept in it by hand.
QByteArray settingsFile(qint64 size)
{
    QByteArray bytes;
    for (int line = 0; bytes.size() < size; ++line)
        bytes += "; line " + QByteArray::number(line) + " of notes kept in the settings file\r\n";
    bytes += "[Setup]\r\n";
    for (const QString &key : windowKeys)
        bytes += key.toLatin1() + "=1\r\n";
    return bytes;
}

void editText(benchmark::State &state)
{
    const QByteArray bytes = settingsFile(state.range(0));
    int round = 0;
    for (auto _ : state) {
        IniText text(bytes);
        for (const auto &[key, value] : windowValues(++round))
            text.setValue(QStringLiteral("setup"), key, value);
        benchmark::DoNotOptimize(text.toBytes());
    }
}

void saveWindowValues(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZizodAved.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(settingsFile(state.range(0))) < 0) {
        state.SkipWithError("no settings file");
        return;
    }
    file.close();
    SettingsStore store(path);
    int round = 0;
    for (auto _ : state) {
        if (!store.save(QStringLiteral("setup"), windowValues(++round))) {
            state.SkipWithError(qPrintable(store.errorString()));
            return;
        }
    }
}

void logRecord(benchmark::State &state, bool sync)
{
    QTemporaryDir dir;
    ActivityLog log;
    if (!log.open(ActivityLog::pathIn(dir.path()), ActivityLog::OpenMode::Append)) {
        state.SkipWithError("no log");
        return;
    }
    const QString record = QStringLiteral("Robin Answered 7 + 5 = 12 Right. 12 Is Correct.");
    for (auto _ : state) {
        log.write(record);
        if (sync && !log.syncToDevice()) {
            state.SkipWithError("sync failed");
            return;
        }
    }
}

} // namespace

BENCHMARK(editText)->Arg(1 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(saveWindowValues)
    ->Arg(1 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(logRecord, written, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(logRecord, written_and_synced, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
