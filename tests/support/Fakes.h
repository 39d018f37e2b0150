#pragma once

#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"
#include "platform/RandomSource.h"
#include "platform/SoundOutput.h"
#include "platform/Speaker.h"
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

// Records what it was asked to say and when it was cut off; made to fail, it tells its handler
// once, as a speaker without a speech engine does, and says nothing from then on.
class ScriptedSpeaker : public Speaker
{
public:
    struct Said
    {
        QString text;
        QLocale locale;
    };
    // The languages it was asked to get ready for.
    QList<QLocale> prepared;
    // Fails when asked to get ready.
    bool failsWhenPrepared = false;
    // Everything asked of it in order: what was said, and "<stop>" for each cut-off.
    QList<Said> said;
    // Fails at the first sentence it is asked to say.
    bool failsAtFirstSentence = false;
    QString failure = QStringLiteral("no speech engine");
    // Called at each sentence, so a test can look at the window the child sees as it is said.
    std::function<void(const Said &)> onSay;

    void prepare(const QLocale &locale) override
    {
        prepared.append(locale);
        if (failsWhenPrepared)
            fail();
    }
    void say(const QString &text, const QLocale &locale) override
    {
        if (failsAtFirstSentence)
            fail();
        if (m_failed)
            return;
        said.append({text, locale});
        if (onSay)
            onSay(said.back());
    }
    void stop() override
    {
        if (!m_failed)
            said.append({QStringLiteral("<stop>"), QLocale()});
    }
    void setFailureHandler(FailureHandler handler) override { m_handler = std::move(handler); }

    // What a test sees of it: the texts alone.
    QStringList texts() const
    {
        QStringList result;
        for (const Said &entry : said)
            result.append(entry.text);
        return result;
    }
    // Fails now, as an engine that dies in the middle of practice does.
    void fail()
    {
        if (m_failed)
            return;
        m_failed = true;
        if (m_handler)
            m_handler(failure);
    }

private:
    FailureHandler m_handler;
    bool m_failed = false;
};
