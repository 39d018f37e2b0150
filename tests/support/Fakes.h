#pragma once

#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"
#include "platform/RandomSource.h"
#include "platform/SoundOutput.h"
#include "platform/UrlOpener.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>

#include <functional>

// A clock the test sets by hand.
class FakeClock : public Clock
{
public:
    double seconds = 36000.0; // 10:00:00
    QString date = QStringLiteral("12/12/2026");
    QString time = QStringLiteral("10:00:00");

    // "date" and "time", in the order the texts were read.
    mutable QStringList reads;

    double secondsSinceMidnight() const override { return seconds; }
    QString dateText() const override
    {
        reads.append(QStringLiteral("date"));
        return date;
    }
    QString timeText() const override
    {
        reads.append(QStringLiteral("time"));
        return time;
    }
    QDateTime now() const override { return moment; }
    qint64 monotonicMs() const override { return stopwatchMs; }

    // Tests move both along with seconds when they let time pass.
    QDateTime moment = QDateTime(QDate(2026, 12, 12), QTime(10, 0), QTimeZone(3600));
    qint64 stopwatchMs = 1000;
};

// Random numbers from a script: each draw takes the next queued value (taken modulo the count);
// with the script empty every draw is 0, the low end of its range.
class ScriptedRandom : public RandomSource
{
public:
    void queue(std::initializer_list<quint32> values)
    {
        for (quint32 v : values)
            m_values.enqueue(v);
    }
    quint32 below(quint32 count) override
    {
        counts.append(count);
        return m_values.isEmpty() ? 0 : m_values.dequeue() % count;
    }
    int pending() const { return int(m_values.size()); }
    // The count of every draw made, in order.
    QList<quint32> counts;

private:
    QQueue<quint32> m_values;
};

// Records the programs it was asked to start; each one ends at once, well or with an error.
class FakeProcessLauncher : public ProcessLauncher
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
    };
    bool succeeds = true;
    QList<Started> started;
    // Called at the moment of starting, so a test can look at the world the editor would see.
    std::function<void(const Started &)> onStart;

    void start(const QString &program, const QStringList &arguments,
               std::function<void(bool succeeded)> finished) override
    {
        started.append({program, arguments});
        if (onStart)
            onStart(started.back());
        if (finished)
            finished(succeeds);
    }
};

// Records the addresses it was asked to open.
class FakeUrlOpener : public UrlOpener
{
public:
    QList<QUrl> opened;
    bool succeeds = true;
    std::function<void()> onOpen;
    bool open(const QUrl &url) override
    {
        opened.append(url);
        if (onOpen)
            onOpen();
        return succeeds;
    }
};

// Records the sounds it was asked to play.
class RecordingSoundOutput : public SoundOutput
{
public:
    QStringList played;
    void play(const QString &wavePath) override { played.append(wavePath); }
};
