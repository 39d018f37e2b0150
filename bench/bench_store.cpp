// What saving costs: one save of the settings window's seven values into settings files of
// several sizes (the edit alone, and the whole save with its lock, fresh read, write, sync and
// rename), and what flushing the activity log to the device adds to a record.

#include "log/ActivityLog.h"
#include "settings/IniText.h"
#include "settings/SettingsStore.h"

#include <QDir>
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

// A record as the log writes it, put on the disk each time, against the same line appended to a
// file without that flush: the difference is what keeping every record through a power cut costs.
void logRecord(benchmark::State &state, bool asTheLogWritesIt)
{
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-log-XXXXXX")));
    const QString path = ActivityLog::pathIn(dir.path());
    const QString record = QStringLiteral("12.  47 + 38 = 85 - Correct Answer");
    if (asTheLogWritesIt) {
        ActivityLog log;
        if (!log.open(path, ActivityLog::OpenMode::Append)) {
            state.SkipWithError("no log");
            return;
        }
        for (auto _ : state)
            log.write(record);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        state.SkipWithError("no file");
        return;
    }
    const QByteArray line = record.toLocal8Bit() + "\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(file.write(line));
}

} // namespace

BENCHMARK(editText)->Arg(1 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(saveWindowValues)
    ->Arg(1 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(logRecord, appended_without_flush, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(logRecord, as_the_log_writes_it, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
