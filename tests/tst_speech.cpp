#include "support/PrivateSpeechServer.h"
#include "support/PulseNullSink.h"
#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include "platform/QtSpeaker.h"
#include "practice/MathForm.h"
#include "practice/Scoring.h"
#include "settings/ChildPreferences.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTextToSpeech>

#include <algorithm>

namespace {

constexpr int rate = PulseNullSink::sampleRate;
// The null sink passes silence through as exact zeros; a little headroom still tells "nothing"
// apart from the quietest real sound.
constexpr int silentPeak = 16;
constexpr int heardTimeoutMs = 10000;
// The goal: a problem is heard within this long of the frame that shows it.
constexpr double goalMs = 300.0;

// Index of the first audible sample, or -1.
qsizetype firstAudible(const QList<qint16> &samples)
{
    const auto found = std::find_if(samples.begin(), samples.end(),
                                    [](qint16 sample) { return qAbs(sample) > silentPeak; });
    return found == samples.end() ? -1 : found - samples.begin();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Notes how much had been recorded when a label was first drawn after being armed: the frame
// that shows a new problem.
class FrameMark : public QObject
{
public:
    FrameMark(QWidget *label, PulseNullSink &sink) : m_sink(sink)
    {
        label->installEventFilter(this);
    }
    void arm()
    {
        m_mark = -1;
        m_armed = true;
    }
    qint64 mark() const { return m_mark; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_armed && event->type() == QEvent::Paint) {
            m_armed = false;
            m_mark = m_sink.recordedSamples();
        }
        return false;
    }

private:
    PulseNullSink &m_sink;
    qint64 m_mark = -1;
    bool m_armed = false;
};

} // namespace

// The real speaker over the real speech engine: a private speech server speaking into a private
// sound server's null sink, recorded. Times how soon a problem is heard after it shows, and
// checks that a new sentence cuts off the old one and that a missing engine is told once.
class tst_Speech : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void problemIsHeardSoonAfterItShows();
    void newSentenceCutsOffTheOld();
    void eachLanguageInItsPlainVoice();
    void unusableEngineIsToldOnce();
    void serverThatGoesAwayIsToldOnce();

private:
    void waitForSilence();
    // The recording from mark on, once it has gone quiet for a while after some sound.
    QList<qint16> recordUntilQuiet(qint64 mark);

    PulseNullSink m_sink;
    PrivateSpeechServer m_speech;
};

void tst_Speech::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Failing here is deliberate: without the private servers nothing below could show that the
    // problems are really heard, and a skip would pass unnoticed in CI.
    QString error;
    QVERIFY2(m_sink.start(&error),
             qPrintable(QStringLiteral("cannot start the private sound server: ") + error));
    QVERIFY2(m_speech.start(m_sink, &error),
             qPrintable(QStringLiteral("cannot start the private speech server: ") + error));
    m_speech.useForThisProcess();
    QVERIFY2(QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")),
             "Qt has no speechd engine (Debian package qt6-speech-speechd-plugin)");
}

void tst_Speech::init()
{
    waitForSilence();
}

void tst_Speech::cleanupTestCase()
{
    m_speech.stop();
    m_sink.stop();
}

void tst_Speech::waitForSilence()
{
    const qint64 quietRun = rate / 4;
    QTRY_VERIFY_WITH_TIMEOUT(m_sink.recordedSamples() > quietRun &&
                                 m_sink.levelFrom(m_sink.recordedSamples() - quietRun).peak <=
                                     silentPeak,
                             heardTimeoutMs);
}

QList<qint16> tst_Speech::recordUntilQuiet(qint64 mark)
{
    const qint64 quietRun = rate / 2;
    QDeadlineTimer deadline(4 * heardTimeoutMs);
    while (!deadline.hasExpired()) {
        const qint64 recorded = m_sink.recordedSamples();
        if (recorded - mark > quietRun && m_sink.levelFrom(mark).peak > silentPeak &&
            m_sink.levelFrom(recorded - quietRun).peak <= silentPeak)
            break;
        QTest::qWait(20);
    }
    return m_sink.samplesFrom(mark);
}

void tst_Speech::problemIsHeardSoonAfterItShows()
{
    // The real practice window, speaking through the real speaker, over the test's fakes for the
    // rest.
    constexpr int problems = 16;
    TestWorld world;
    world.store.SaveSetting("setup", "NumberOfProblems", QString::number(problems));
    world.store.SaveSetting("setup", "LastOperation", "X");
    ChildPreferences(world.store).setReadAloud("Robin", true);
    QtSpeaker speaker;
    const Platform &fake = world.platform;
    Platform real{fake.dialogs, fake.clock, fake.random,        fake.processes,
                  fake.urls,    speaker,    fake.programFolder, fake.logFile};
    world.dialogs.queueInput("Robin");
    MathForm form(real, world.store, world.log, world.sounds, world.history);
    auto *number1 = child<QLabel>(&form, QStringLiteral("Number1"));
    FrameMark frame(number1, m_sink);
    frame.arm();
    form.Form_Load();
    QVERIFY(showActive(&form));

    QList<double> figures;
    for (int problem = 1; problem <= problems; ++problem) {
        QTRY_VERIFY_WITH_TIMEOUT(frame.mark() >= 0, heardTimeoutMs);
        const qint64 mark = frame.mark();
        QTRY_VERIFY_WITH_TIMEOUT(firstAudible(m_sink.samplesFrom(mark)) >= 0, heardTimeoutMs);
        // The recording lags the frame by the recorder's own delay at most, so a figure can come
        // out late, never early.
        figures.append(1000.0 * double(firstAudible(m_sink.samplesFrom(mark))) / rate);
        if (problem == problems)
            break;
        // Each figure is timed from silence, so the next problem is asked for once this one has
        // been said (a problem cut off by the next is newSentenceCutsOffTheOld's).
        recordUntilQuiet(mark);
        const Scoring::Expected expected = Scoring::expectedAnswer(
            child<QLabel>(&form, "Sign")->text(), number1->text().toDouble(),
            child<QLabel>(&form, "Number2")->text().toDouble());
        child<QLineEdit>(&form, "TheAnswer")->setText(QString::number(expected.value));
        frame.arm();
        QTest::keyClick(child<QLineEdit>(&form, "TheAnswer"), Qt::Key_Return);
    }
    world.dialogs.queueAnswer(MessageAnswer::No);
    form.close();

    // The first problem also waits for the engine to load; the others show what a child hears
    // at each Enter.
    const double first = figures.takeFirst();
    const auto [fastest, slowest] = std::minmax_element(figures.begin(), figures.end());
    qInfo("problem heard after it shows: first %.0f ms (engine loaded); the next %d: median "
          "%.0f ms, fastest %.0f ms, slowest %.0f ms (goal %.0f ms)",
          first, int(figures.size()), median(figures), *fastest, *slowest, goalMs);
}

void tst_Speech::newSentenceCutsOffTheOld()
{
    const QString longSentence = QStringLiteral(
        "seven times eight, and then nine times nine, and then twelve times twelve, and then "
        "eleven times eleven, and then six times seven, and then eight times eight, and then "
        "five times five");
    QtSpeaker speaker;
    int failures = 0;
    speaker.setFailureHandler([&](const QString &) { ++failures; });
    const QLocale english(QLocale::English);

    // Uninterrupted, the long sentence lasts this long.
    qint64 mark = m_sink.recordedSamples();
    speaker.say(longSentence, english);
    const QList<qint16> whole = recordUntilQuiet(mark);
    const qsizetype wholeLength = whole.size() - firstAudible(whole);
    QVERIFY2(wholeLength > 4 * rate, "the long sentence is too short to cut off");
    waitForSilence();

    // Cut off half a second in by a short one: all of it is over long before the long one would be.
    mark = m_sink.recordedSamples();
    speaker.say(longSentence, english);
    QTRY_VERIFY_WITH_TIMEOUT(firstAudible(m_sink.samplesFrom(mark)) >= 0, heardTimeoutMs);
    QTest::qWait(500);
    speaker.say(QStringLiteral("three"), english);
    const QList<qint16> cut = recordUntilQuiet(mark);
    const qsizetype cutLength = cut.size() - firstAudible(cut);
    qInfo("long sentence %.1f s, cut off after 0.5 s by a short one: %.1f s in all",
          double(wholeLength) / rate, double(cutLength) / rate);
    QVERIFY2(cutLength < wholeLength / 2, "the new sentence did not cut off the old one");

    // And stop() cuts off without saying anything new.
    waitForSilence();
    mark = m_sink.recordedSamples();
    speaker.say(longSentence, english);
    QTRY_VERIFY_WITH_TIMEOUT(firstAudible(m_sink.samplesFrom(mark)) >= 0, heardTimeoutMs);
    speaker.stop();
    const QList<qint16> stopped = recordUntilQuiet(mark);
    QVERIFY(stopped.size() - firstAudible(stopped) < wholeLength / 2);
    QCOMPARE(failures, 0);
}

void tst_Speech::eachLanguageInItsPlainVoice()
{
    struct Language
    {
        QLocale locale;
        QString voice;
    };
    const QList<Language> languages = {
        {QLocale(QLocale::English), QStringLiteral("English (America)")},
        {QLocale(QLocale::Spanish), QStringLiteral("Spanish (Spain)")},
        {QLocale(QLocale::French), QStringLiteral("French (France)")},
        {QLocale(QLocale::German), QStringLiteral("German")},
    };

    // The engine's own choice of voice for a locale, and ours.
    QTextToSpeech engine(QStringLiteral("speechd"));
    QCOMPARE(engine.state(), QTextToSpeech::Ready);
    for (const Language &language : languages) {
        engine.setLocale(language.locale);
        const std::optional<QVoice> voice =
            QtSpeaker::voiceFor(engine.availableVoices(), language.locale);
        QVERIFY(voice);
        QCOMPARE(voice->name(), language.voice);
    }

    // One speaker, switching from language to language, is heard in each.
    QtSpeaker speaker;
    QString failure;
    speaker.setFailureHandler([&](const QString &reason) { failure = reason; });
    for (const Language &language : languages) {
        waitForSilence();
        const qint64 mark = m_sink.recordedSamples();
        speaker.say(language.locale.toString(56), language.locale);
        QTRY_VERIFY2_WITH_TIMEOUT(firstAudible(m_sink.samplesFrom(mark)) >= 0 || !failure.isEmpty(),
                                  qPrintable(language.voice), heardTimeoutMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
}

void tst_Speech::unusableEngineIsToldOnce()
{
    QtSpeaker speaker(QStringLiteral("zizod-no-such-engine"));
    QStringList told;
    speaker.setFailureHandler([&](const QString &reason) { told.append(reason); });
    speaker.say(QStringLiteral("seven times eight"), QLocale(QLocale::English));
    speaker.say(QStringLiteral("nine times nine"), QLocale(QLocale::English));
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, heardTimeoutMs);
    QVERIFY2(told[0].contains("zizod-no-such-engine"), qPrintable(told[0]));
    // Told once: what is asked after that is dropped at once.
    speaker.say(QStringLiteral("twelve times twelve"), QLocale(QLocale::English));
    QCoreApplication::processEvents();
    QCOMPARE(told.size(), 1);
}

void tst_Speech::serverThatGoesAwayIsToldOnce()
{
    QtSpeaker speaker;
    QStringList told;
    speaker.setFailureHandler([&](const QString &reason) { told.append(reason); });
    const QLocale english(QLocale::English);
    qint64 mark = m_sink.recordedSamples();
    speaker.say(QStringLiteral("seven times eight"), english);
    QTRY_VERIFY_WITH_TIMEOUT(firstAudible(m_sink.samplesFrom(mark)) >= 0, heardTimeoutMs);
    waitForSilence();

    // The speech server ends while the program runs. The sentences after it cannot be said; once
    // as many have failed in a row as the speaker allows, it gives up and says so, once.
    m_speech.stop();
    // A problem every quarter of a second, each with time to reach the engine before the next
    // would overtake it, until the speaker gives up; bounded, for a speaker that never would.
    const QDeadlineTimer deadline(4 * heardTimeoutMs);
    int sentences = 0;
    while (told.isEmpty() && !deadline.hasExpired()) {
        speaker.say(QStringLiteral("nine times nine"), english);
        ++sentences;
        QTest::qWait(250);
    }
    QVERIFY2(sentences >= QtSpeaker::lostAfterFailedSentences,
             qPrintable(QStringLiteral("gave up after %1 sentences").arg(sentences)));
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, heardTimeoutMs);
    qInfo("told: %s", qPrintable(told[0]));
    speaker.say(QStringLiteral("twelve times twelve"), english);
    QCoreApplication::processEvents();
    QCOMPARE(told.size(), 1);

    // A server of the same kind again, for whatever runs after this.
    QString error;
    QVERIFY2(m_speech.start(m_sink, &error), qPrintable(error));
    m_speech.useForThisProcess();
}

QTEST_MAIN(tst_Speech)
#include "tst_speech.moc"
