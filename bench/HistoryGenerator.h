#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// Writes a large made-up answer history, as a classroom sharing one computer for years would
// leave it: children with their own pace and times tables, names typed with varying case and
// blanks, the four modes, a few tests left unfinished, and accuracy and speed that improve.
namespace HistoryGenerator {

struct Options
{
    qint64 answers = 1000000;
    int children = 30;
    int days = 3 * 365; // how far back the first test lies
    qint64 endMs = 0;   // the newest test starts before this; 0 for now
    quint32 seed = 20261212;
};

// Creates the file (which must not exist yet); false with a message on stderr on failure.
bool generate(const QString &path, const Options &options);

// Takes "--history FILE" out of a benchmark's arguments, leaving the rest (the program's name
// first) for Google Benchmark in rest; FILE, or empty without the option.
QString takeHistoryOption(int argc, char *argv[], std::vector<char *> &rest);

// The file given, or else the history the benchmarks share, history-1M.sqlite beside the
// running program, made with the default options the first time; empty when it could not be
// made.
QString historyOrShared(const QString &given);

} // namespace HistoryGenerator
