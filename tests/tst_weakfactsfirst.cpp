/*
 * Checks that a child whose parent turned on weak facts first is asked the facts they missed
 * before, within the setup's ranges, while other children keep getting random problems. Each test
 * gets a fresh TestWorld from init, with a setup of multiplication and twelve problems, a prepared
 * answer history, and the preference on for Robin. start queues the child's name, builds the real
 * MathForm over the world's services and loads it; problem and answer then read and drive its
 * labels, answer box and Check button. cleanup drops the form before the world and checks that no
 * windows are left.
 */
#include "support/HistoryFixture.h"
#include "support/ProgressFakes.h"
#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include "practice/MathForm.h"
#include "progress/ProgressWindow.h"
#include "settings/ChildPreferences.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

namespace {

// Three facts a child got wrong yesterday, among facts answered right and quickly an hour ago.
const QStringList weakFacts = {"7 X 8", "6 X 9", "8 X 4"};
const QStringList fluentFacts = {"2 X 3", "4 X 5", "9 X 9", "3 X 3", "5 X 2", "10 X 10"};

} // namespace

// The practice window of a child whose parent chose weak facts first: a prepared history of the
// child's answers, the real window, and the problems it poses.
class tst_WeakFactsFirst : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void weakFactsComeFirst();
    void aMissedFactComesBack();
    void setupRangesStillRule();
    void otherChildrenPractiseAtRandom();
    void chosenInTheProgressWindow_data();
    void chosenInTheProgressWindow();

private:
    void prepareHistory();
    void start(const QString &name);
    // The problem on show, as "7 X 8".
    QString problem() const;
    // Answers the problem on show right, or wrong.
    void answer(bool right);

    std::unique_ptr<TestWorld> m_world;
    // Built over references to m_world's services, so cleanup resets it before m_world.
    std::unique_ptr<MathForm> m_form;
};

void tst_WeakFactsFirst::initTestCase()
{
    // Qt's test mode points standard paths at test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_WeakFactsFirst::init()
{
    m_world = std::make_unique<TestWorld>();
    QVERIFY(m_world->folder.isValid());
    // Twelve problems per test means twelve answers finish one, which setupRangesStillRule relies
    // on.
    m_world->store.save("setup", {{"LastOperation", "X"}, {"NumberOfProblems", "12"}});
    prepareHistory();
    QVERIFY(ChildPreferences(m_world->store).setWeakFactsFirst("Robin", true));
}

void tst_WeakFactsFirst::cleanup()
{
    m_form.reset();
    m_world.reset();
    verifyNoWindowsLeft();
}

void tst_WeakFactsFirst::prepareHistory()
{
    // Times are taken from the world's clock, so "yesterday" and "an hour ago" hold whatever the
    // real time is.
    const qint64 now = m_world->clock.moment.toMSecsSinceEpoch();
    const qint64 hour = 3600 * 1000;
    HistoryFixture fixture(m_world->history.filePath());
    QList<HistoryFixture::Answer> yesterday;
    QList<HistoryFixture::Answer> earlier;
    // Weak answers start 25 hours back, each 10 s after the last (at is advanced before use),
    // wrong by one and slow at 4000 ms; for 7 X 8 the product is 56 and the answer given is "57".
    qint64 at = now - 25 * hour;
    for (const QString &fact : weakFacts) {
        const QStringList parts = fact.split(' ');
        const int product = parts[0].toInt() * parts[2].toInt();
        yesterday.append(HistoryFixture::answer(parts[0], "X", parts[2], product,
                                                QString::number(product + 1), 4000, at += 10000));
    }
    // Two rounds of the six fluent facts, twelve answers an hour back, each right in 1500 ms.
    at = now - hour;
    for (int round = 0; round < 2; ++round) {
        for (const QString &fact : fluentFacts) {
            const QStringList parts = fact.split(' ');
            const int product = parts[0].toInt() * parts[2].toInt();
            earlier.append(HistoryFixture::answer(parts[0], "X", parts[2], product,
                                                  QString::number(product), 1500, at += 10000));
        }
    }
    // The two tests are saved under "Robin" and "robin", and the child is later started as "Robin"
    // or "  ROBIN ", so both histories must count for the same child whatever the case or outer
    // spaces.
    fixture.addFinishedTest("Robin", "Multiplication", now - 26 * hour, yesterday);
    fixture.addFinishedTest("robin", "Multiplication", now - 2 * hour, earlier);
    QVERIFY(fixture.rememberFacts());
}

void tst_WeakFactsFirst::start(const QString &name)
{
    // The name is queued before the form is built, for Form_Load to take as the child's name.
    m_world->dialogs.queueInput(name);
    m_form = std::make_unique<MathForm>(m_world->platform, m_world->store, m_world->log,
                                        m_world->sounds, m_world->history);
    m_form->Form_Load();
}

QString tst_WeakFactsFirst::problem() const
{
    return child<QLabel>(m_form.get(), "Number1")->text() + " X " +
           child<QLabel>(m_form.get(), "Number2")->text();
}

void tst_WeakFactsFirst::answer(bool right)
{
    // The right answer is worked out from the labels on show; a wrong one is the product plus one.
    const int product = child<QLabel>(m_form.get(), "Number1")->text().toInt() *
                        child<QLabel>(m_form.get(), "Number2")->text().toInt();
    child<QLineEdit>(m_form.get(), "TheAnswer")
        ->setText(QString::number(product + (right ? 0 : 1)));
    child<QPushButton>(m_form.get(), "Check")->click();
}

void tst_WeakFactsFirst::weakFactsComeFirst()
{
    // Spaces and capitals are kept in the log line, which is the name as typed followed by " Is
    // Practising Weak Facts", hence the two spaces there.
    start("  ROBIN ");
    QStringList asked;
    // Four problems leave room for all three weak facts and at least one known fact.
    for (int i = 0; i < 4; ++i) {
        asked.append(problem());
        answer(true);
    }
    for (const QString &fact : weakFacts)
        QVERIFY2(asked.contains(fact), qPrintable(asked.join(", ")));
    // A known fact among them: a test is never all hard facts.
    QVERIFY2(std::any_of(asked.cbegin(), asked.cend(),
                         [](const QString &fact) { return fluentFacts.contains(fact); }),
             qPrintable(asked.join(", ")));

    // The log says so once, after the test-start records; the history marks the test.
    const QStringList lines = m_world->logLines();
    const qsizetype mode = lines.indexOf("Currently in: Multiplication Mode.");
    // mode must be above zero so that the line before it exists to check.
    QVERIFY(mode > 0);
    QVERIFY2(lines[mode - 1].startsWith("Test Started: "), qPrintable(lines[mode - 1]));
    QCOMPARE(lines.value(mode + 1), "  ROBIN  Is Practising Weak Facts");
    QCOMPARE(lines.count("  ROBIN  Is Practising Weak Facts"), 1);
    // The first answer follows the weak-facts line; for 7 X 8 it reads "1.  7 X 8 = 56 - Correct
    // Answer".
    QCOMPARE(lines.value(mode + 2),
             "1.  " + asked[0] + " = " +
                 QString::number(asked[0].split(' ')[0].toInt() * asked[0].split(' ')[2].toInt()) +
                 " - Correct Answer");
    // A connection named "check" keeps this one apart from the default connection.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
    db.setDatabaseName(m_world->history.filePath());
    QVERIFY(db.open());
    {
        QSqlQuery query(db);
        // The newest test row is the one this form just started; a review_plan of 1 marks a
        // weak-facts test.
        QVERIFY(query.exec("SELECT review_plan FROM tests ORDER BY id DESC LIMIT 1"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }
    // The query's scope has ended and db is emptied before removeDatabase, since Qt warns when a
    // connection is removed while still in use.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("check");
}

void tst_WeakFactsFirst::aMissedFactComesBack()
{
    start("Robin");
    const QString missed = problem();
    answer(false);
    QStringList after;
    for (int i = 0; i < 5; ++i) {
        after.append(problem());
        answer(true);
    }
    // Not straight away, but 2 to 4 problems later; once answered right it is not asked again
    // in this stretch.
    QVERIFY2(after[0] != missed, qPrintable(after.join(", ")));
    // after[1..3] are the second to fourth problems after the missed one.
    QVERIFY2(after.mid(1, 3).contains(missed), qPrintable(after.join(", ")));
    QCOMPARE(after.count(missed), 1);
    // Problem numbering and counts go on as in any test.
    QCOMPARE(child<QLabel>(m_form.get(), "Right")->text(), "5");
    QCOMPARE(child<QLabel>(m_form.get(), "Wrong")->text(), "1");
}

void tst_WeakFactsFirst::setupRangesStillRule()
{
    // Times tables up to 6: 7 X 8 and 8 X 4 are out of range, 6 X 9 too.
    m_world->store.SaveSetting("setup", "MultiplicationLevel", "6");
    // Every queued draw is at most 6, so problems the generator draws stay inside the level.
    m_world->random.queue({1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1});
    // The queued No answers the dialog met once twelve answers are in, after which the form is
    // expected to unload.
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    start("Robin");
    for (int i = 0; i < 12; ++i) {
        const QString asked = problem();
        const QStringList parts = asked.split(' ');
        QVERIFY2(parts[0].toInt() <= 6 && parts[2].toInt() <= 6, qPrintable(asked));
        // All three weak facts have a factor above 6, so none may be asked.
        QVERIFY(!weakFacts.contains(asked));
        answer(true);
    }
    QVERIFY(m_form->isUnloaded());
}

void tst_WeakFactsFirst::otherChildrenPractiseAtRandom()
{
    // Sam has no preference, so the first two draws, 7 and 8, make the first problem.
    m_world->random.queue({7, 8});
    start("Sam");
    // The problem the generator draws, as it always has.
    QCOMPARE(problem(), "7 X 8");
    QVERIFY(!m_world->logBytes().contains("Weak Facts"));
}

void tst_WeakFactsFirst::chosenInTheProgressWindow_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("planned");

    // Down moves the plan chooser from index 0 to 1, turning the plan on; Up moves it back.
    QTest::newRow("turned on") << false << int(Qt::Key_Down) << true;
    QTest::newRow("turned off") << true << int(Qt::Key_Up) << false;
}

void tst_WeakFactsFirst::chosenInTheProgressWindow()
{
    QFETCH(bool, before);
    QFETCH(int, key);
    QFETCH(bool, planned);

    // The parent chooses in the progress program's window, over the practice program's own
    // settings file and history; the next test the child starts follows that choice.
    QVERIFY(ChildPreferences(m_world->store).setWeakFactsFirst("Robin", before));
    // The fake progress platform keeps its own ini but is pointed at the practice program's
    // settings file.
    FakeProgressPlatform fakes(m_world->folder.filePath("ZizodAvedProgress.ini"),
                               m_world->settingsPath(), m_world->clock.moment);
    {
        ProgressWindow window(fakes.platform, m_world->history.filePath());
        window.show();
        auto *children = child<QComboBox>(&window, "childChooser");
        // The chooser's item data is the lowercase name, as saved in the history.
        children->setCurrentIndex(children->findData("robin"));
        QVERIFY(children->currentIndex() >= 0);
        auto *plan = child<QComboBox>(&window, "practicePlanChooser");
        QCOMPARE(plan->currentIndex(), before ? 1 : 0);
        QTest::keyClick(plan, Qt::Key(key));
        QCOMPARE(plan->currentIndex(), planned ? 1 : 0);
        // No message box means the choice was saved without a complaint; the window closes at the
        // end of the scope before the child starts.
        QVERIFY(fakes.dialogs.messages().isEmpty());
    }

    start("Robin");
    QStringList asked;
    for (int i = 0; i < 4; ++i) {
        asked.append(problem());
        answer(true);
    }
    // The log uses the name as typed here, "Robin", and appears only when the plan is on.
    QCOMPARE(m_world->logLines().count("Robin Is Practising Weak Facts"), planned ? 1 : 0);
    if (planned) {
        for (const QString &fact : weakFacts)
            QVERIFY2(asked.contains(fact), qPrintable(asked.join(", ")));
    }
}

QTEST_MAIN(tst_WeakFactsFirst)
#include "tst_weakfactsfirst.moc"
