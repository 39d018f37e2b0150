#include "support/ScriptedSpeechEngine.h"

#include "platform/QtSpeaker.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QtPlugin>

Q_IMPORT_PLUGIN(ScriptedSpeechPlugin)

using Reason = QTextToSpeech::ErrorReason;
Q_DECLARE_METATYPE(QList<Reason>)

namespace {

// What the speaker writes to the program's warnings when a single sentence fails.
constexpr char sentenceFailureNote[] = "A problem could not be read aloud";

// The speaker's warnings, from whichever thread they come.
QMutex warningsLock;
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String(sentenceFailureNote))) {
        const QMutexLocker locker(&warningsLock);
        warnings.append(message);
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

// The real speaker, on its own thread, over a speech engine that fails as each case scripts: an
// engine that cannot start or has no voice costs the voice at once; a sentence that fails now
// and then costs that sentence alone; a run of them means the engine is gone.
class tst_QtSpeaker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void failuresOfTheEngine_data();
    void failuresOfTheEngine();
};

void tst_QtSpeaker::init()
{
    ScriptedSpeechEngine::reset();
    warnings.clear();
    previousHandler = qInstallMessageHandler(collectWarnings);
}

void tst_QtSpeaker::cleanup()
{
    qInstallMessageHandler(previousHandler);
}

void tst_QtSpeaker::failuresOfTheEngine_data()
{
    QTest::addColumn<bool>("failsToStart");
    QTest::addColumn<QLocale>("locale");
    // How the sentences "1", "2", ... end at the engine; those not listed are begun.
    QTest::addColumn<QList<Reason>>("outcomes");
    QTest::addColumn<int>("sentences");
    QTest::addColumn<QStringList>("begun");
    QTest::addColumn<bool>("lost");
    QTest::addColumn<int>("notes");

    const QLocale english(QLocale::English);
    constexpr Reason heard = Reason::NoError;
    constexpr Reason input = Reason::Input;
    constexpr Reason playback = Reason::Playback;
    static_assert(QtSpeaker::lostAfterFailedSentences == 3, "the rows below count on three");

    QTest::newRow("every sentence begun")
        << false << english << QList<Reason>{} << 3 << QStringList{"1", "2", "3"} << false << 0;
    QTest::newRow("a sentence the engine cannot take, then the next problems")
        << false << english << QList<Reason>{input} << 4 << QStringList{"2", "3", "4"} << false
        << 1;
    QTest::newRow("a sentence that cannot be played, in the middle")
        << false << english << QList<Reason>{heard, playback} << 4 << QStringList{"1", "3", "4"}
        << false << 1;
    QTest::newRow("failures now and then, noted once")
        << false << english << QList<Reason>{input, heard, playback, heard, input, heard, input}
        << 8 << QStringList{"2", "4", "6", "8"} << false << 1;
    QTest::newRow("two in a row, then heard again")
        << false << english << QList<Reason>{input, playback, heard, input, input} << 7
        << QStringList{"3", "6", "7"} << false << 1;
    QTest::newRow("three in a row: lost")
        << false << english << QList<Reason>{heard, input, input, input} << 6 << QStringList{"1"}
        << true << 1;
    QTest::newRow("the engine cannot start")
        << true << english << QList<Reason>{} << 3 << QStringList{} << true << 0;
    QTest::newRow("no voice for the language")
        << false << QLocale(QLocale::French) << QList<Reason>{} << 3 << QStringList{} << true << 0;
    QTest::newRow("the engine fails to initialise while speaking: lost at once")
        << false << english << QList<Reason>{heard, Reason::Initialization} << 4 << QStringList{"1"}
        << true << 0;
    QTest::newRow("its settings stop working after a passing failure: lost at once")
        << false << english << QList<Reason>{input, Reason::Configuration} << 4 << QStringList{}
        << true << 1;
}

void tst_QtSpeaker::failuresOfTheEngine()
{
    QFETCH(bool, failsToStart);
    QFETCH(QLocale, locale);
    QFETCH(QList<Reason>, outcomes);
    QFETCH(int, sentences);
    QFETCH(QStringList, begun);
    QFETCH(bool, lost);
    QFETCH(int, notes);

    {
        ScriptedSpeechEngine::Script &script = ScriptedSpeechEngine::script();
        const QMutexLocker locker(&script.lock);
        script.failsToStart = failsToStart;
        for (const Reason outcome : outcomes)
            script.outcomes.enqueue(outcome);
    }
    QtSpeaker speaker(QString::fromLatin1(ScriptedSpeechEngine::name));
    QStringList told;
    speaker.setFailureHandler([&told](const QString &reason) { told.append(reason); });

    for (int sentence = 1; sentence <= sentences; ++sentence) {
        const qsizetype before = ScriptedSpeechEngine::given().size();
        speaker.say(QString::number(sentence), locale);
        // Each sentence has ended at the engine before the next is asked for (a newer one would
        // overtake it on the way), unless the voice is lost by then and it never reaches it.
        QTRY_VERIFY(ScriptedSpeechEngine::given().size() == before + 1 || !told.isEmpty());
    }

    QTRY_COMPARE(told.size(), lost ? 1 : 0);
    QCOMPARE(ScriptedSpeechEngine::begun(), begun);
    if (lost) {
        // Once lost, nothing more reaches the engine, and nothing more is told.
        const QStringList given = ScriptedSpeechEngine::given();
        speaker.say(QStringLiteral("after"), locale);
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), 1);
        QVERIFY2(!given.contains(QStringLiteral("after")), qPrintable(given.join(u' ')));
        QVERIFY2(given.size() < sentences, qPrintable(given.join(u' ')));
    }
    const QMutexLocker locker(&warningsLock);
    QCOMPARE(warnings.size(), notes);
}

QTEST_GUILESS_MAIN(tst_QtSpeaker)
#include "tst_qtspeaker.moc"
