/*
 * Drives the practice window through a TestWorld of scripted dialogs, random numbers, settings
 * store and speaker. It checks which problem sentences the speaker is asked to say, when, in which
 * locale, and what happens when speaking fails. init gives each test a fresh world, and cleanup
 * destroys the form before the world its parts came from, then checks that no window is left.
 * start queues the name for the name prompt before Form_Load. The onSay and onShow hooks capture
 * the window's state at the moment each sentence or message is produced.
 */
#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include "domain/Modes.h"
#include "practice/MathForm.h"
#include "practice/ProblemReader.h"
#include "settings/ChildPreferences.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

namespace {

// A translation made in the test: the sentences in German, and the language they are in.
class GermanSentences : public QTranslator
{
public:
    // Answers only in the ProblemReader context and only for the three listed sources. Anything
    // else gets an empty string, which QTranslator treats as no translation, so the source text is
    // kept. The "en" to "de" entry goes with the German locale the test later expects on every
    // sentence.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "ProblemReader") != 0)
            return {};
        const QString source = QString::fromUtf8(sourceText);
        if (source == QStringLiteral("en"))
            return QStringLiteral("de");
        if (source == QStringLiteral("%1 times %2"))
            return QStringLiteral("%1 mal %2");
        if (source == QStringLiteral("%1 times %2 is %3"))
            return QStringLiteral("%1 mal %2 ist %3");
        return {};
    }
    // The base class counts a translator with no loaded file as empty; reporting non-empty keeps
    // this one from being passed over when installed.
    bool isEmpty() const override { return false; }
};

// Marker that shows up in the speaker's text list where a sentence was cut off, as the closing and
// child-change tests expect.
const QString stop = QStringLiteral("<stop>");

} // namespace

// The problems read aloud in the real practice window, through a scripted speaker: what is said
// and when, for whom, in which language, and what a speaker that cannot speak costs.
class tst_ProblemReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sentences_data();
    void sentences();
    void eachProblemIsSaidOnceItShows();
    void wrongAnswerSaysTheRightOne();
    void onlyForTheChildWhoHearsThem();
    void closingCutsOffTheSentence();
    void speakerThatCannotSpeakIsToldOnce_data();
    void speakerThatCannotSpeakIsToldOnce();
    void logIsTheSameWithTheVoice();
    void voiceIsReadiedWhileTheNameIsTyped_data();
    void voiceIsReadiedWhileTheNameIsTyped();
    void speakerThatFailsGettingReadyIsToldWhenHeard();
    void sentencesFollowTheTranslation();

private:
    MathForm *start(const QString &name);
    void hearsProblems(const QString &name);
    void answer(const QString &typed);
    void setProblem(const QString &a, const QString &b);
    // Looks the label up by object name on every call, so it always reads the window as it is now.
    QString label(const char *name) const
    {
        return child<QLabel>(m_form.get(), QLatin1String(name))->text();
    }
    // The sentence of the problem on show, as the English program says it.
    QString shownProblem() const;

    // Rebuilt for every test by init and dropped by cleanup. logIsTheSameWithTheVoice calls both
    // itself to get two fresh worlds inside one test.
    std::unique_ptr<TestWorld> m_world;
    // Built only by start; reset in cleanup before m_world.
    std::unique_ptr<MathForm> m_form;
};

void tst_ProblemReader::initTestCase()
{
    // Points QStandardPaths at test locations, so the tests do not read or write the user's own
    // folders.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ProblemReader::init()
{
    m_world = std::make_unique<TestWorld>();
    // A world whose folder could not be made fails the test here, before anything is stored.
    QVERIFY(m_world->folder.isValid());
}

void tst_ProblemReader::cleanup()
{
    // The form goes first because it was built from the world's platform, store, log, sounds and
    // history.
    m_form.reset();
    m_world.reset();
    verifyNoWindowsLeft();
}

MathForm *tst_ProblemReader::start(const QString &name)
{
    // Form_Load takes the child's name from the scripted dialogs' input queue, so the name must be
    // queued before it runs.
    m_world->dialogs.queueInput(name);
    m_form = std::make_unique<MathForm>(m_world->platform, m_world->store, m_world->log,
                                        m_world->sounds, m_world->history);
    // Form_Load is called directly rather than by showing the window. The first problem and its
    // sentence are therefore in place when start returns, and tests check the speaker straight
    // after.
    m_form->Form_Load();
    return m_form.get();
}

void tst_ProblemReader::hearsProblems(const QString &name)
{
    // setReadAloud reports success; a false return fails the test before the form exists.
    QVERIFY(ChildPreferences(m_world->store).setReadAloud(name, true));
}

void tst_ProblemReader::answer(const QString &typed)
{
    // Types into TheAnswer and clicks Check, the path a child takes; any message box this raises
    // is answered from the scripted dialogs' queue.
    child<QLineEdit>(m_form.get(), QStringLiteral("TheAnswer"))->setText(typed);
    child<QPushButton>(m_form.get(), QStringLiteral("Check"))->click();
}

void tst_ProblemReader::setProblem(const QString &a, const QString &b)
{
    // Overwrites the two number labels so the next check is against known numbers; the sign stays
    // as the current mode set it. Example: in addition mode, setProblem("5", "7") makes a typed 11
    // wrong and 12 right.
    child<QLabel>(m_form.get(), QStringLiteral("Number1"))->setText(a);
    child<QLabel>(m_form.get(), QStringLiteral("Number2"))->setText(b);
}

QString tst_ProblemReader::shownProblem() const
{
    // Rebuilds the sentence from the labels, not from the speaker, so comparing the two checks
    // that the speaker got the problem now on screen. Sign X with labels 7 and 8 gives "7 times
    // 8"; an unknown sign gives an empty string.
    const std::optional<Mode> mode = Modes::fromSign(label("Sign"));
    if (!mode)
        return {};
    return ProblemReader::problemSentence(*mode, label("Number1").toDouble(),
                                          label("Number2").toDouble());
}

void tst_ProblemReader::sentences_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("withAnswer");

    // Whole numbers are written without a decimal part: 47.0 and 38.0 become "47 plus 38".
    QTest::newRow("addition") << Mode::Addition << 47.0 << 38.0 << 85.0 << "47 plus 38"
                              << "47 plus 38 is 85";
    QTest::newRow("subtraction to zero") << Mode::Subtraction << 9.0 << 9.0 << 0.0 << "9 minus 9"
                                         << "9 minus 9 is 0";
    QTest::newRow("times") << Mode::Multiplication << 7.0 << 8.0 << 56.0 << "7 times 8"
                           << "7 times 8 is 56";
    QTest::newRow("division") << Mode::Division << 56.0 << 8.0 << 7.0 << "56 divided by 8"
                              << "56 divided by 8 is 7";
    // No thousands separator for the voice to read out as a pause.
    QTest::newRow("largest") << Mode::Addition << 999.0 << 999.0 << 1998.0 << "999 plus 999"
                             << "999 plus 999 is 1998";
}

void tst_ProblemReader::sentences()
{
    QFETCH(Mode, mode);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, answer);
    QFETCH(QString, problem);
    QFETCH(QString, withAnswer);
    QCOMPARE(ProblemReader::problemSentence(mode, first, second), problem);
    QCOMPARE(ProblemReader::answerSentence(mode, first, second, answer), withAnswer);
}

void tst_ProblemReader::eachProblemIsSaidOnceItShows()
{
    // X makes multiplication the starting mode, and three problems per test make the frame title
    // read "Problem Number 1 Of 3".
    m_world->store.SaveSetting("setup", "LastOperation", "X");
    m_world->store.SaveSetting("setup", "NumberOfProblems", "3");
    hearsProblems("Robin");
    // Each sentence is asked for once the window already shows its problem.
    QStringList shownWhenSaid;
    // The hook runs when each sentence is requested, so it records the frame title and the problem
    // on screen at that moment, not afterwards.
    m_world->speaker.onSay = [&](const ScriptedSpeaker::Said &) {
        shownWhenSaid.append(child<QGroupBox>(m_form.get(), "ProblemFrame")->title() + ": " +
                             shownProblem());
    };
    // The numbers the form draws come from this queue; 7 and 8 make the first problem 7 × 8.
    m_world->random.queue({7, 8});
    start("Robin");
    QCOMPARE(m_world->speaker.texts(), QStringList{"7 times 8"});
    QCOMPARE(m_world->speaker.said[0].locale, QLocale(QLocale::English));
    QCOMPARE(shownWhenSaid, QStringList{"Problem Number 1 Of 3: 7 times 8"});

    m_world->random.queue({0, 3, 12});
    // 56 is right for 7 × 8, so the next problem follows with no correction sentence between them;
    // of the queued numbers, 3 and 12 show up in it.
    answer("56");
    QCOMPARE(m_world->speaker.texts(), (QStringList{"7 times 8", "3 times 12"}));
    QCOMPARE(shownWhenSaid.last(), QStringLiteral("Problem Number 2 Of 3: 3 times 12"));

    // A mode key starts a new test: its first problem is said straight away, cutting off the
    // sentence before it.
    m_world->random.queue({15, 4});
    // The Plus key asks for the name again to start a new test, so a name is queued before the
    // click.
    m_world->dialogs.queueInput("Robin");
    child<QPushButton>(m_form.get(), "Plus")->click();
    // Exactly one new text is recorded for the new test, and it matches the addition problem now
    // shown.
    QCOMPARE(m_world->speaker.texts().size(), 3);
    QCOMPARE(m_world->speaker.texts().last(), shownProblem());
    QVERIFY(shownProblem().contains(" plus "));
}

void tst_ProblemReader::wrongAnswerSaysTheRightOne()
{
    hearsProblems("Robin");
    start("Robin");
    setProblem("5", "7");
    QStringList saidWhenMessageShows;
    // The scripted box returns at once, so this hook is the only way to see what had been said by
    // the time the message appeared.
    m_world->dialogs.onShow = [&](const ScriptedDialogs::Shown &) {
        saidWhenMessageShows = m_world->speaker.texts();
    };
    // Number of sentences said so far; later comparisons look only at what this answer caused.
    const int before = int(m_world->speaker.said.size());
    // 11 is wrong for 5 + 7, so the correction must come before the box shows, and the next
    // problem after it closes.
    answer("11");
    // The right answer is on its way before the message box waits for the child.
    QCOMPARE(saidWhenMessageShows.mid(before), QStringList{"5 plus 7 is 12"});
    QCOMPARE(m_world->speaker.texts().mid(before), (QStringList{"5 plus 7 is 12", shownProblem()}));

    // A right answer goes straight on to the next problem.
    setProblem("2", "2");
    answer("4");
    // before + 2 skips the correction and the problem that followed it; 4 is right for 2 + 2, so
    // only one new sentence, the next problem, is expected.
    QCOMPARE(m_world->speaker.texts().mid(before + 2), QStringList{shownProblem()});
}

void tst_ProblemReader::onlyForTheChildWhoHearsThem()
{
    // One problem per test, so every answer ends a test and brings up the results, whose question
    // about another test is answered from the queue.
    m_world->store.SaveSetting("setup", "NumberOfProblems", "1");
    hearsProblems("Robin");
    // Only the other child is set to hear problems, so starting as this one says nothing.
    start("Sam");
    QVERIFY(m_world->speaker.said.isEmpty());

    // The results ask for another test; Robin takes it and hears the problem.
    m_world->dialogs.queueAnswer(MessageAnswer::Yes);
    m_world->dialogs.queueInput("Robin");
    answer("0");
    QCOMPARE(m_world->speaker.texts(), QStringList{shownProblem()});

    // Then Sam again: what Robin was hearing is cut off, and Sam hears nothing.
    m_world->dialogs.queueAnswer(MessageAnswer::Yes);
    m_world->dialogs.queueInput("Sam");
    setProblem("1", "1");
    answer("3");
    // From index 1: the correction for the wrong 3 (1 plus 1 is 2), then the stop marker when the
    // child who does not hear takes over. No problem sentence follows for that child.
    QCOMPARE(m_world->speaker.texts().mid(1), (QStringList{"1 plus 1 is 2", stop}));
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    answer("0");
    // No declines another test; the count stays at three, so ending the test adds nothing.
    QCOMPARE(m_world->speaker.texts().size(), 3);
}

void tst_ProblemReader::closingCutsOffTheSentence()
{
    hearsProblems("Robin");
    start("Robin");
    // The window is shown first so that close goes through a real close of a visible window.
    QVERIFY(showActive(m_form.get()));
    m_form->close();
    // After close, the list holds the first problem and then the stop marker.
    QCOMPARE(m_world->speaker.texts(), (QStringList{shownProblem(), stop}));
}

void tst_ProblemReader::speakerThatCannotSpeakIsToldOnce_data()
{
    // true: the speaker fails on its first sentence, so nothing is ever recorded. false: one
    // sentence is said, then fail() breaks the speaker during the test.
    QTest::addColumn<bool>("atFirstSentence");
    QTest::newRow("no speech engine") << true;
    QTest::newRow("engine fails in the middle") << false;
}

void tst_ProblemReader::speakerThatCannotSpeakIsToldOnce()
{
    QFETCH(bool, atFirstSentence);
    // Four problems, so the test goes on after the failure and later answers can be checked.
    m_world->store.SaveSetting("setup", "NumberOfProblems", "4");
    hearsProblems("Robin");
    m_world->speaker.failsAtFirstSentence = atFirstSentence;
    start("Robin");
    if (!atFirstSentence) {
        QCOMPARE(m_world->speaker.texts(), QStringList{shownProblem()});
        m_world->speaker.fail();
    }
    const auto told = m_world->dialogs.messages();
    QCOMPARE(told.size(), 1);
    // Lines in the message are separated by CR LF pairs.
    QCOMPARE(told[0].text,
             QStringLiteral("The Problems Cannot Be Read Aloud On This Computer.\r\n\r\n"
                            "Practice Goes On Without The Voice. The Voice Comes "
                            "From The Packages speech-dispatcher And espeak-ng."));
    QCOMPARE(told[0].title, QStringLiteral("Bexo's Math"));

    // Practice goes on, wrong answers included, and nothing more is said or told about it.
    setProblem("1", "1");
    // 1 + 1 answered 2 is right, then 5 is wrong. The wrong one brings only its own correction
    // box, and the spoken count stays where it was before the failure: 0 or 1.
    answer("2");
    setProblem("1", "1");
    answer("5");
    QCOMPARE(child<QLabel>(m_form.get(), "Right")->text(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>(m_form.get(), "Wrong")->text(), QStringLiteral("1"));
    QCOMPARE(m_world->dialogs.messages().size(), 2); // the wrong answer's own message
    QCOMPARE(m_world->speaker.said.size(), atFirstSentence ? 0 : 1);
}

void tst_ProblemReader::logIsTheSameWithTheVoice()
{
    // The same test, answered the same way, once heard and once not.
    QList<QByteArray> logs;
    // The framework runs init before this function and cleanup after it as well. The first init
    // here replaces the world made before, and the framework's cleanup finds both pointers already
    // empty.
    for (const bool heard : {false, true}) {
        init();
        m_world->store.SaveSetting("setup", "NumberOfProblems", "2");
        if (heard)
            hearsProblems("Robin");
        // The same numbers are queued on both passes, so both runs draw the same problems.
        m_world->random.queue({3, 4, 0, 5, 6});
        start("Robin");
        answer("7");
        m_world->dialogs.queueAnswer(MessageAnswer::No);
        answer("1");
        QVERIFY(m_form->isUnloaded());
        QCOMPARE(m_world->speaker.said.isEmpty(), !heard);
        logs.append(m_world->logBytes());
        cleanup();
    }
    // The logs must match byte for byte: reading aloud adds nothing to the log and changes nothing
    // in it.
    QCOMPARE(logs[1], logs[0]);
}

void tst_ProblemReader::voiceIsReadiedWhileTheNameIsTyped_data()
{
    QTest::addColumn<QStringList>("hearing");
    QTest::addColumn<QStringList>("notHearing");
    QTest::addColumn<bool>("readied");
    QTest::newRow("nobody hears the problems") << QStringList() << QStringList{"Sam"} << false;
    QTest::newRow("one child of several")
        << QStringList{"Robin"} << QStringList{"Sam", "Ann"} << true;
    // Turning off "robin " turns off "Robin", so names that differ in case or trailing blanks
    // count as the same child here.
    QTest::newRow("turned off again") << QStringList{"Robin"} << QStringList{"robin "} << false;
    // A name with a non-ASCII letter and brackets can still be stored and turn the voice on.
    QTest::newRow("a name of any script") << QStringList{"Zoë [2]"} << QStringList() << true;
}

void tst_ProblemReader::voiceIsReadiedWhileTheNameIsTyped()
{
    QFETCH(QStringList, hearing);
    QFETCH(QStringList, notHearing);
    QFETCH(bool, readied);
    ChildPreferences preferences(m_world->store);
    for (const QString &name : hearing)
        QVERIFY(preferences.setReadAloud(name, true));
    for (const QString &name : notHearing)
        QVERIFY(preferences.setReadAloud(name, false));
    QCOMPARE(preferences.anyReadAloud(), readied);

    // Whoever types their name: the speaker gets ready once the first window is drawn, before
    // anything is said.
    start("Sam");
    QVERIFY(showActive(m_form.get()));
    if (readied)
        QTRY_COMPARE(m_world->speaker.prepared, QList<QLocale>{QLocale(QLocale::English)});
    // Pending events are run so that a late or second readying would show up in the count below.
    QCoreApplication::processEvents();
    QCOMPARE(m_world->speaker.prepared.size(), readied ? 1 : 0);
    QVERIFY(m_world->speaker.said.isEmpty());
}

void tst_ProblemReader::speakerThatFailsGettingReadyIsToldWhenHeard()
{
    m_world->store.SaveSetting("setup", "NumberOfProblems", "1");
    hearsProblems("Robin");
    // Readying fails, but the failure is expected to stay silent until a hearing child would have
    // heard something.
    m_world->speaker.failsWhenPrepared = true;
    start("Sam");
    QVERIFY(showActive(m_form.get()));
    QTRY_COMPARE(m_world->speaker.prepared.size(), 1);
    // Sam hears nothing, so nothing is told.
    QVERIFY(m_world->dialogs.messages().isEmpty());

    // Robin would have heard the first problem: told then, once.
    m_world->dialogs.queueAnswer(MessageAnswer::Yes);
    m_world->dialogs.queueInput("Robin");
    answer("0");
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    setProblem("1", "1");
    answer("2");
    const auto messages = m_world->dialogs.messages();
    QCOMPARE(messages.size(), 3); // Sam's results, the voice, Robin's results
    QVERIFY(messages[1].text.startsWith("The Problems Cannot Be Read Aloud"));
    QVERIFY(m_world->speaker.said.isEmpty());
}

void tst_ProblemReader::sentencesFollowTheTranslation()
{
    GermanSentences german;
    // Installed before start, so every sentence, the first problem included, passes through it.
    QVERIFY(QCoreApplication::installTranslator(&german));
    m_world->store.SaveSetting("setup", "LastOperation", "X");
    hearsProblems("Robin");
    m_world->random.queue({7, 8});
    start("Robin");
    setProblem("6", "9");
    // 50 is wrong for 6 × 9, so the correction is said as "6 mal 9 ist 54".
    answer("50");
    // Removed before the checks; the texts and locales were recorded while it was installed.
    QCoreApplication::removeTranslator(&german);

    // Only the first two entries are compared; the next problem is said after them.
    QCOMPARE(m_world->speaker.texts().mid(0, 2), (QStringList{"7 mal 8", "6 mal 9 ist 54"}));
    for (const ScriptedSpeaker::Said &said : m_world->speaker.said)
        QCOMPARE(said.locale, QLocale(QLocale::German));
    // The practice window's own texts stay as they are.
    QCOMPARE(m_world->dialogs.messages()[0].text,
             QStringLiteral("The Answer 50 Is Not Correct!\r\n\r\n6 X 9 = 54"));
}

// QTEST_MAIN gives the widgets the application object they need.
QTEST_MAIN(tst_ProblemReader)
#include "tst_problemreader.moc"
