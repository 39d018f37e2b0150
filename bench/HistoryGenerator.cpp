#include "HistoryGenerator.h"

#include "domain/Modes.h"

#include "support/HistoryFixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace HistoryGenerator {

namespace {

const char *const names[] = {"Ava",   "Ben",  "Chloe",  "Dev",   "Ella", "Finn",   "Grace", "Hugo",
                             "Isla",  "Jack", "Kira",   "Leo",   "Maya", "Noah",   "Olive", "Pavel",
                             "Quinn", "Rosa", "Sami",   "Tara",  "Umar", "Vera",   "Wes",   "Xena",
                             "Yusuf", "Zoë",  "Amelie", "Bruno", "Cleo", "Dariusz"};

struct Child
{
    QString name;
    int timesTables = 12; // up to which number the multiplication and division facts go
    double skill = 0.6;   // chance of a right answer at the start
};

// The name as a child might type it this time: now and then in capitals or with a blank.
QString typedName(const QString &name, std::mt19937 &random)
{
    switch (random() % 20) {
    case 0:
        return name.toUpper();
    case 1:
        return name.toLower();
    case 2:
        return QLatin1Char(' ') + name + QLatin1Char(' ');
    default:
        return name;
    }
}

} // namespace

bool generate(const QString &path, const Options &options)
{
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s exists already\n", qPrintable(path));
        return false;
    }
    std::mt19937 random(options.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    QList<Child> children;
    for (int i = 0; i < options.children; ++i) {
        Child child;
        child.name = QString::fromUtf8(names[i % std::size(names)]);
        if (i >= int(std::size(names)))
            child.name += QString::number(i / std::size(names) + 1);
        // Most learn the tables to 10 or 12; a few go on to 20 and 30.
        const int tables[] = {10, 12, 12, 12, 20, 30};
        child.timesTables = tables[random() % std::size(tables)];
        child.skill = 0.55 + 0.3 * unit(random);
        children.append(child);
    }

    const qint64 endMs =
        options.endMs != 0 ? options.endMs : QDateTime::currentMSecsSinceEpoch() - 3600 * 1000;
    const qint64 spanMs = qint64(options.days) * 24 * 3600 * 1000;
    const qint64 startMs = endMs - spanMs;
    // The sizes first, so that the tests can be spread evenly over the years and still add up
    // to the number of answers asked for. One test in fifty is left in the middle when the
    // program is closed.
    constexpr int planned = 20;
    QList<int> sizes;
    for (qint64 total = 0; total < options.answers;) {
        const bool finished = random() % 50 != 0;
        const int size = int(std::min<qint64>(finished ? planned : int(random() % planned),
                                              options.answers - total));
        sizes.append(finished && size == planned ? planned : -size);
        total += size;
    }
    const qint64 stepMs = spanMs / sizes.size();

    HistoryFixture fixture(path);
    // Speed over safety while generating a file nobody depends on yet.
    fixture.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    fixture.begin();
    for (qsizetype t = 0; t < sizes.size(); ++t) {
        const Child &child = children[random() % children.size()];
        const int mode = int(random() % 4);
        // After school: the day the even spread gives, between three and eight o'clock.
        const QDate day = QDateTime::fromMSecsSinceEpoch(startMs + t * stepMs).date();
        const qint64 started =
            std::min(endMs, day.startOfDay()
                                .addSecs(15 * 3600 + qint64(random() % (5 * 3600)))
                                .toMSecsSinceEpoch());
        const double progress = double(started - startMs) / double(spanMs);
        const double rightChance = std::min(0.97, child.skill + 0.35 * progress);
        const double typicalMs = 5000.0 - 2800.0 * progress;
        // A negative size marks a test that was not finished.
        const bool finished = sizes[t] > 0;
        const int answered = std::abs(sizes[t]);

        QList<HistoryFixture::Answer> answers;
        qint64 clock = started;
        for (int p = 0; p < answered; ++p) {
            int first = 0;
            int second = 0;
            double expected = 0;
            switch (mode) {
            case 0:
                first = int(random() % 13);
                second = int(random() % 13);
                expected = first + second;
                break;
            case 1:
                first = int(random() % 21);
                second = int(random() % (first + 1));
                expected = first - second;
                break;
            case 2:
                first = int(random() % (child.timesTables + 1));
                second = int(random() % (child.timesTables + 1));
                expected = first * second;
                break;
            default:
                second = 1 + int(random() % child.timesTables);
                expected = double(random() % (child.timesTables + 1));
                first = int(expected) * second;
                break;
            }
            const bool right = unit(random) < rightChance;
            // Response times spread like people's: most near the typical time, some far slower.
            const qint64 responseMs =
                qint64(typicalMs * std::exp(0.5 * std::normal_distribution<double>()(random)));
            clock += responseMs + 300;
            answers.append(HistoryFixture::answer(
                QString::number(first), modeTable[mode].sign.toString(), QString::number(second),
                expected, QString::number(right ? expected : expected + 1 + random() % 3),
                responseMs, clock));
            answers.back().problemNumber = p + 1;
        }
        const QString name = typedName(child.name, random);
        const QString modeName = modeTable[mode].name.toString();
        if (finished) {
            fixture.addFinishedTest(name, modeName, started, answers);
        } else {
            HistoryFixture::Test test;
            test.childName = name;
            test.mode = modeName;
            test.startedMs = started;
            test.problemsPlanned = planned;
            test.finished = false;
            const qint64 id = fixture.addTest(test);
            for (const HistoryFixture::Answer &answer : answers)
                fixture.addAnswer(id, answer);
        }
        if (t % 5000 == 4999) {
            fixture.commit();
            fixture.begin();
        }
    }
    const bool committed = fixture.commit() && fixture.rememberFacts();
    fixture.exec(QStringLiteral("ANALYZE"));
    fixture.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return committed;
}

QString takeHistoryOption(int argc, char *argv[], std::vector<char *> &rest)
{
    QString path;
    rest.assign(argv, argv + qMin(argc, 1));
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--history" && i + 1 < argc)
            path = QString::fromLocal8Bit(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    return path;
}

QString historyOrShared(const QString &given)
{
    if (!given.isEmpty())
        return given;
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/history-1M.sqlite");
    if (!QFileInfo::exists(path)) {
        std::printf("Generating %s ...\n", qPrintable(path));
        std::fflush(stdout);
        if (!generate(path, Options()))
            return QString();
    }
    return path;
}

} // namespace HistoryGenerator
