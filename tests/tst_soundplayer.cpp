#include "support/PulseNullSink.h"
#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include "practice/MathForm.h"
#include "sound/SoundEffects.h"
#include "sound/SoundLoader.h"
#include "sound/SoundPlayer.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// Set in the copy of this program that checks playing without any sound server.
constexpr char noServerChild[] = "ZIZOD_SOUND_TEST_NO_SERVER";

constexpr int rate = PulseNullSink::sampleRate;
// The null sink passes silence through as exact zeros; a little headroom still tells "nothing"
// apart from the quietest real sound.
constexpr int silentPeak = 16;
constexpr int loudPeak = 2000;
constexpr int soundTimeoutMs = 5000;
// From the key that changes the mode to the laser's first audible sample, file lead-in included.
constexpr double laserDueMs = 100.0;

const QStringList &shippedSounds = SoundEffects::fileNames();

constexpr int waveHeaderBytes = 44;

QByteArray waveHeader(quint32 dataBytes)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(2 * rate)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    return header;
}

// A sine tone with silence around it, like the shipped sounds, so that what the player loses at
// either end of a stream is silence.
bool writeTone(const QString &path, double hertz, double seconds)
{
    const int lead = rate / 20;
    const int count = int(seconds * rate);
    const int fade = rate / 100;
    QList<qint16> samples(lead + count + rate / 4, 0);
    for (int i = 0; i < count; ++i) {
        const double envelope = qMin(1.0, qMin(i, count - 1 - i) / double(fade));
        samples[lead + i] = qint16(std::lround(
            16000.0 * envelope * std::sin(2.0 * std::numbers::pi * hertz * i / double(rate))));
    }
    QFile file(path);
    const QByteArray data(reinterpret_cast<const char *>(samples.constData()),
                          samples.size() * qsizetype(sizeof(qint16)));
    return file.open(QIODevice::WriteOnly) &&
           file.write(waveHeader(quint32(data.size())) + data) > 0;
}

QList<qint16> waveSamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll().mid(waveHeaderBytes);
    QList<qint16> samples(data.size() / qsizetype(sizeof(qint16)));
    std::memcpy(samples.data(), data.constData(), size_t(samples.size()) * sizeof(qint16));
    return samples;
}

// Strips the silence around a recorded sound so its length and level are the sound's own.
QList<qint16> audiblePart(const QList<qint16> &samples)
{
    qsizetype first = 0;
    qsizetype last = samples.size();
    while (first < last && qAbs(samples[first]) <= silentPeak)
        ++first;
    while (last > first && qAbs(samples[last - 1]) <= silentPeak)
        --last;
    return samples.mid(first, last - first);
}

// Where, after some sound, the recording stays silent for runLength samples; -1 if it never does.
qsizetype silenceAfterSound(const QList<qint16> &samples, qsizetype runLength)
{
    qsizetype lastLoud = -1;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (qAbs(samples[i]) > silentPeak)
            lastLoud = i;
        else if (lastLoud >= 0 && i - lastLoud >= runLength)
            return lastLoud + 1;
    }
    return -1;
}

double dominantHertz(const QList<qint16> &samples)
{
    int crossings = 0;
    for (qsizetype i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    }
    return crossings / 2.0 / (double(samples.size()) / rate);
}

} // namespace

class TestSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void playsEveryShippedSoundOnce_data();
    void playsEveryShippedSoundOnce();
    void switchedOffPlaysNothing();
    void unplayableFilePlaysNothing_data();
    void unplayableFilePlaysNothing();
    void newSoundCutsOffPlayingOne();
    void noSoundServerChangesNothing();
    void missingModuleCostsOnlyTheSound();
    void modeChangeLaserIsHeardOnTime_data();
    void modeChangeLaserIsHeardOnTime();

private:
    bool isNoServerChild() const { return qEnvironmentVariableIsSet(noServerChild); }
    void waitForSilence();
    // One mode change in a new window with a new player: from the key to the laser's first audible
    // sample, in milliseconds, the file's own lead-in included.
    double firstLaserMs(bool soundsOnAtStart);
    QString file(const QString &name) const { return m_files.filePath(name); }
    // Collects the recording from mark until it holds at least seconds of sound.
    QList<qint16> recordFor(qint64 mark, double seconds);

    QTemporaryDir m_files;
    PulseNullSink m_sink;
};

void TestSoundPlayer::initTestCase()
{
    QVERIFY(m_files.isValid());
    QVERIFY(writeTone(file("long.wav"), 440.0, 3.0));
    QVERIFY(writeTone(file("short.wav"), 880.0, 0.25));
    if (isNoServerChild())
        return;

    for (const QString &name : shippedSounds) {
        QVERIFY2(QFileInfo(QStringLiteral(ZIZOD_WAVE_DIR "/") + name).isFile(),
                 qPrintable(name + QStringLiteral(" is missing: build the waveFiles target")));
    }

    // Failing here is deliberate: without the private server nothing below could show that
    // sound really comes out, and a skip would pass unnoticed in CI.
    QString error;
    QVERIFY2(m_sink.start(&error),
             qPrintable(QStringLiteral("cannot start the private sound server: ") + error));
    m_sink.useForThisProcess();
    QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(),
             "Qt Multimedia does not see the private server's null sink");
}

void TestSoundPlayer::init()
{
    if (isNoServerChild())
        return;
    waitForSilence();
}

void TestSoundPlayer::waitForSilence()
{
    // Each test starts from silence, so what it records is its own sound.
    const qint64 quietRun = rate / 5;
    QTRY_VERIFY_WITH_TIMEOUT(m_sink.recordedSamples() > quietRun &&
                                 m_sink.levelFrom(m_sink.recordedSamples() - quietRun).peak <=
                                     silentPeak,
                             soundTimeoutMs);
}

void TestSoundPlayer::cleanupTestCase()
{
    m_sink.stop();
}

QList<qint16> TestSoundPlayer::recordFor(qint64 mark, double seconds)
{
    const qint64 wanted = mark + qint64(seconds * rate);
    QDeadlineTimer deadline(soundTimeoutMs + int(seconds * 1000));
    while (m_sink.recordedSamples() < wanted && !deadline.hasExpired())
        QTest::qWait(20);
    return m_sink.samplesFrom(mark);
}

void TestSoundPlayer::playsEveryShippedSoundOnce_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : shippedSounds)
        QTest::newRow(qPrintable(name)) << name;
}

void TestSoundPlayer::playsEveryShippedSoundOnce()
{
    QFETCH(QString, name);
    SoundPlayer player;
    SoundEffects effects(player, QStringLiteral(ZIZOD_WAVE_DIR));
    const QList<qint16> sound = audiblePart(waveSamples(effects.pathOf(name)));
    const double soundSeconds = double(sound.size()) / rate;
    const PulseNullSink::Level soundLevel = PulseNullSink::levelOf(sound);
    QVERIFY(soundLevel.peak > loudPeak);

    const qint64 mark = m_sink.recordedSamples();
    effects.setEnabled(true);
    effects.play(name);
    QTRY_VERIFY_WITH_TIMEOUT(m_sink.levelFrom(mark).peak > loudPeak, soundTimeoutMs);

    // Long enough after the end that a looping or restarted sound would still be heard.
    const QList<qint16> heard = audiblePart(recordFor(mark, soundSeconds + 1.0));
    const double heardSeconds = double(heard.size()) / rate;
    const PulseNullSink::Level level = PulseNullSink::levelOf(heard);
    qInfo("%s: heard %.3f s of %.3f s, peak %d of %d, rms %.0f of %.0f", qPrintable(name),
          heardSeconds, soundSeconds, level.peak, soundLevel.peak, level.rms, soundLevel.rms);
    QVERIFY2(heardSeconds > soundSeconds - 0.01, "the start or the end of the sound was lost");
    QVERIFY2(heardSeconds < 1.5 * soundSeconds, "the sound went on after its end");
    QVERIFY2(qAbs(level.peak - soundLevel.peak) <= soundLevel.peak / 50,
             "the sound came out at another volume");
}

void TestSoundPlayer::switchedOffPlaysNothing()
{
    SoundPlayer player;
    SoundEffects effects(player, QStringLiteral(ZIZOD_WAVE_DIR));

    qint64 mark = m_sink.recordedSamples();
    effects.setEnabled(false);
    for (const QString &name : shippedSounds)
        effects.play(name);
    const QList<qint16> heard = recordFor(mark, 1.0);
    const PulseNullSink::Level off = PulseNullSink::levelOf(heard);
    qInfo("sounds off: %lld samples, peak %d, rms %.1f", qint64(heard.size()), off.peak, off.rms);
    QVERIFY(heard.size() >= rate);
    QVERIFY2(off.peak <= silentPeak, qPrintable(QString::number(off.peak)));

    // The same call with the switch on is heard, so the silence above came from the switch.
    mark = m_sink.recordedSamples();
    effects.setEnabled(true);
    effects.play(shippedSounds.first());
    QTRY_VERIFY_WITH_TIMEOUT(m_sink.levelFrom(mark).peak > loudPeak, soundTimeoutMs);
}

void TestSoundPlayer::unplayableFilePlaysNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("isFolder");

    const QByteArray tone(400, '\x20');
    QTest::newRow("missing") << QStringLiteral("missing.wav") << QByteArray() << false;
    QTest::newRow("empty path") << QString() << QByteArray() << false;
    QTest::newRow("folder") << QStringLiteral("folder.wav") << QByteArray() << true;
    QTest::newRow("empty file") << QStringLiteral("empty.wav") << QByteArray("") << false;
    QTest::newRow("not a wave") << QStringLiteral("text.wav")
                                << QByteArray("RIFF this is not a wave file at all") << false;
    // QSoundEffect would wait for ever for the rest of each of these, and freeing such an effect
    // hangs; the player must not hand them over at all.
    QTest::newRow("header cut short")
        << QStringLiteral("cut-header.wav") << waveHeader(400).left(20) << false;
    QTest::newRow("no samples") << QStringLiteral("no-samples.wav") << waveHeader(0) << false;
    QTest::newRow("samples cut short")
        << QStringLiteral("cut-samples.wav") << waveHeader(40000) + tone << false;
    QTest::newRow("half a sample")
        << QStringLiteral("half-sample.wav") << waveHeader(401) + tone + '\x20' << false;
}

void TestSoundPlayer::unplayableFilePlaysNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(bool, isFolder);
    const QString path = name.isEmpty() ? QString() : file(name);
    if (isFolder)
        QVERIFY(QDir(m_files.path()).mkpath(name));
    if (!contents.isNull()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(contents), contents.size());
    }

    SoundPlayer player;
    // Twice: the second attempt goes through whatever the first one left behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const qint64 mark = m_sink.recordedSamples();
        player.play(path);
        const PulseNullSink::Level level = PulseNullSink::levelOf(recordFor(mark, 0.4));
        QVERIFY2(level.peak <= silentPeak, qPrintable(QString::number(level.peak)));
    }

    // The player still works afterwards.
    const qint64 mark = m_sink.recordedSamples();
    player.play(file("short.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(m_sink.levelFrom(mark).peak > loudPeak, soundTimeoutMs);
}

void TestSoundPlayer::newSoundCutsOffPlayingOne()
{
    SoundPlayer player;
    qint64 mark = m_sink.recordedSamples();
    player.play(file("long.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(m_sink.levelFrom(mark).peak > loudPeak, soundTimeoutMs);

    // The long tone still has well over two seconds to go, so silence within the next second
    // of recording can only mean it was stopped.
    mark = m_sink.recordedSamples();
    player.play(file("short.wav"));
    const QList<qint16> after = recordFor(mark, 1.2).mid(0, int(1.2 * rate));
    const qsizetype silenceAt = silenceAfterSound(after, rate / 4);
    QVERIFY2(silenceAt > 0, "the long tone kept playing after the short one started");

    // What was heard just before the silence is the short tone's higher pitch, not the end of
    // the long one.
    const QList<qint16> heard = audiblePart(after.mid(0, silenceAt));
    QVERIFY(heard.size() >= rate / 10);
    const QList<qint16> tail = heard.last(rate / 10);
    QVERIFY2(dominantHertz(tail) > 700.0, qPrintable(QString::number(dominantHertz(tail))));

    // A sound that was cut off can be played again from its cached effect.
    mark = m_sink.recordedSamples();
    player.play(file("long.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(m_sink.levelFrom(mark).peak > loudPeak, soundTimeoutMs);
}

void TestSoundPlayer::noSoundServerChangesNothing()
{
    if (!isNoServerChild()) {
        // The client library connects once per process, so a machine without sound is tried in
        // a copy of this program whose server address leads nowhere.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(noServerChild), QStringLiteral("1"));
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + file("no-server-here"));
        environment.insert(QStringLiteral("PULSE_COOKIE"), file("child-cookie"));
        // Nor may the client library start a server of its own in place of the missing one.
        QFile config(file("child-client.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly) && config.write("autospawn = no\n") > 0);
        config.close();
        environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), config.fileName());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(QTest::currentTestFunction())});
        QVERIFY(child.waitForStarted());
        const bool finished = child.waitForFinished(60000);
        const QByteArray output = child.readAll();
        QVERIFY2(finished, output.constData());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, output.constData());
        return;
    }

    QVERIFY2(QMediaDevices::audioOutputs().isEmpty(), "a sound device is present after all");
    SoundPlayer player;
    player.prepare({file("long.wav"), file("short.wav")});
    player.play(file("long.wav"));
    player.play(file("missing.wav"));
    player.play(file("short.wav"));
    // A probe of our own shows when loading has finished, so the player's effects have gone
    // through the point where they find no device.
    QSoundEffect probe;
    probe.setSource(QUrl::fromLocalFile(file("short.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(probe.status() != QSoundEffect::Loading, soundTimeoutMs);
    player.play(file("short.wav"));
    player.play(file("long.wav"));
}

void TestSoundPlayer::missingModuleCostsOnlyTheSound()
{
    TestWorld world;
    world.store.SaveSetting(QStringLiteral("Setup"), QStringLiteral("PlaySounds"),
                            QStringLiteral("1"));
    const QString missing =
        world.folder.filePath(QStringLiteral("lib/zizodaved/modules/zizodsound"));
    SoundLoader loader(missing);
    SoundEffects sounds(loader, QStringLiteral(ZIZOD_WAVE_DIR));
    world.dialogs.queueInput(QStringLiteral("Kim"));
    world.dialogs.queueInput(QStringLiteral("Kim"));
    MathForm form(world.platform, world.store, world.log, sounds, world.history);
    // Tried once the window is drawn, while it waits for the child, and said once, with the path.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sounds: ") +
                                                          QRegularExpression::escape(missing)));
    form.Form_Load();
    QVERIFY(showActive(&form));
    QTRY_VERIFY(!loader.errorString().isEmpty());
    QVERIFY2(loader.errorString().startsWith(missing), qPrintable(loader.errorString()));
    QVERIFY(!loader.isReady());

    // The window goes on as with sounds: a mode key starts a test in the new mode, in silence.
    const qint64 mark = m_sink.recordedSamples();
    auto *minus = child<QPushButton>(&form, QStringLiteral("Minus"));
    minus->setFocus();
    QTest::keyClick(minus, Qt::Key_Space);
    QCOMPARE(child<QLabel>(&form, QStringLiteral("Sign"))->text(), QStringLiteral("-"));
    const QList<qint16> heard = recordFor(mark, 0.3);
    QVERIFY(std::all_of(heard.begin(), heard.end(),
                        [](qint16 sample) { return qAbs(sample) <= silentPeak; }));
    form.close();
}

void TestSoundPlayer::modeChangeLaserIsHeardOnTime_data()
{
    QTest::addColumn<bool>("soundsOnAtStart");

    // The program's start: the switch is on, so the module loads once the window is drawn.
    QTest::newRow("sounds on at the start") << true;
    // Off at the start and turned on since, as the settings window does: loaded from then on.
    QTest::newRow("sounds turned on later") << false;
}

void TestSoundPlayer::modeChangeLaserIsHeardOnTime()
{
    QFETCH(bool, soundsOnAtStart);
    // The first sound of a new player each time. A busy machine can hold up any one of them, so
    // the figure is the best of a few; a player that is late by its make is late in every one.
    QList<double> figures;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            waitForSilence();
        const double onsetMs = firstLaserMs(soundsOnAtStart);
        QVERIFY(!QTest::currentTestFailed());
        figures.append(onsetMs);
        qInfo("laser heard %.1f ms after the key", onsetMs);
        if (onsetMs < laserDueMs)
            return;
    }
    QFAIL(qPrintable(QStringLiteral("the laser came late every time (ms): ") +
                     QString::number(*std::min_element(figures.begin(), figures.end()))));
}

double TestSoundPlayer::firstLaserMs(bool soundsOnAtStart)
{
    TestWorld world;
    world.store.SaveSetting(QStringLiteral("Setup"), QStringLiteral("PlaySounds"),
                            soundsOnAtStart ? QStringLiteral("1") : QStringLiteral("0"));
    // The real window with the real loader and module, over the test's fakes for the rest.
    SoundLoader loader(QStringLiteral(ZIZOD_SOUND_MODULE));
    SoundEffects sounds(loader, QStringLiteral(ZIZOD_WAVE_DIR));
    world.dialogs.queueInput(QStringLiteral("Kim"));
    world.dialogs.queueInput(QStringLiteral("Kim"));
    MathForm form(world.platform, world.store, world.log, sounds, world.history);
    form.Form_Load();
    [&] {
        QVERIFY(showActive(&form));
    }();
    if (!soundsOnAtStart) {
        QTest::qWait(200);
        [&] {
            QVERIFY2(!loader.isReady(), "the module was loaded with sounds off");
        }();
        sounds.setEnabled(true);
    }
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(loader.isReady(), soundTimeoutMs);
    }();
    // A child's first key comes a good while after the window shows; the wave files load by then.
    QTest::qWait(300);

    auto *minus = child<QPushButton>(&form, QStringLiteral("Minus"));
    minus->setFocus();
    const qint64 mark = m_sink.recordedSamples();
    QTest::keyClick(minus, Qt::Key_Space);
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(m_sink.levelFrom(mark).peak > loudPeak, soundTimeoutMs);
    }();
    form.close();

    // Samples recorded after the mark lag the key by the recorder's own delay at most, so the
    // figure can only come out late, never early.
    const QList<qint16> heard = m_sink.samplesFrom(mark);
    const qsizetype onset = std::find_if(heard.begin(), heard.end(),
                                         [](qint16 sample) { return qAbs(sample) > silentPeak; }) -
                            heard.begin();
    return 1000.0 * double(onset) / rate;
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
