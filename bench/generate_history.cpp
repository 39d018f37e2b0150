// Writes a made-up answer history for trying the progress program on a large classroom:
//   generate_history FILE [ANSWERS [CHILDREN [DAYS]]]
// then: ZizodAvedProgress --history FILE

#include "HistoryGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

// Exit codes: 2 for bad arguments, 1 when HistoryGenerator::generate fails, 0 on success, so a
// script can tell a typing slip from a failed write.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // FILE is required and ANSWERS, CHILDREN and DAYS are optional, so two to five arguments
    // counting the program name; any other count prints the usage.
    if (arguments.size() < 2 || arguments.size() > 5) {
        std::fprintf(stderr, "usage: generate_history FILE [ANSWERS [CHILDREN [DAYS]]]\n");
        return 2;
    }
    HistoryGenerator::Options options;
    bool ok = true;
    // Each number is parsed only while every earlier one parsed, and a count not given keeps its
    // value from Options.
    if (arguments.size() > 2)
        options.answers = arguments[2].toLongLong(&ok);
    if (ok && arguments.size() > 3)
        options.children = arguments[3].toInt(&ok);
    if (ok && arguments.size() > 4)
        options.days = arguments[4].toInt(&ok);
    // Catches text that is not a number as well as zero or negative counts, so "generate_history f
    // 0" stops here with 2.
    if (!ok || options.answers < 1 || options.children < 1 || options.days < 1) {
        std::fprintf(stderr, "ANSWERS, CHILDREN and DAYS are positive whole numbers\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    if (!HistoryGenerator::generate(arguments[1], options))
        return 1;
    // Elapsed milliseconds over 1000 print as seconds with one decimal: 12345 ms prints as 12.3 s.
    std::printf("%lld answers from %d children written to %s in %.1f s\n",
                static_cast<long long>(options.answers), options.children, qPrintable(arguments[1]),
                double(timer.elapsed()) / 1000.0);
    return 0;
}
