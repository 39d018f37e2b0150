/*
 * Drives the practice window, MathForm, against a TestWorld of fakes. It checks what the user sees
 * and the bytes written to the log, along with the sounds played, the dialogs shown, the settings
 * stored and the rows of the SQLite answer history. init gives each test a fresh world, and start
 * queues the reply to the name prompt before building the form and calling Form_Load, because
 * start-up asks for the name at once. Dialog answers and random draws are queued before the action
 * that consumes them. A queued No to the results box closes the form, and queued draws fix the
 * operands. cleanup releases the form before the world it was built from, then checks that no
 * window stayed open.
 */
#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include "about/frmAbout.h"
#include "history/HistorySchema.h"
#include "practice/MathForm.h"
#include "settings/Options.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTest>

// The practice window as a user meets it: its layout and keys, start-up, answering, test results,
// mode buttons, Setup, View Log and shutdown.
class tst_MathForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowAndTabOrder();
    void answerBoxTakesThreeCharacters();
    void keys();
    void resizingMovesNothing();
    void maximizingIsUndone_data();
    void maximizingIsUndone();

    void startUpWithEmptyStore();
    void startUpWithStoredValues();
    void playSoundsSetting_data();
    void playSoundsSetting();
    void cancelledNameLeavesItEmpty();
    void pastedNameCannotForgeRecords();
    void dateIsReadBeforeTime();
    void unknownStoredSign();

    void checkAnswer_data();
    void checkAnswer();
    void spacesOnlyAreTurnedBack();
    void wrongAnswerMessage();
    void soundsFollowTheSwitch();
    void wholeTestAndResults();
    void resultsScoresAndApplause_data();
    void resultsScoresAndApplause();
    void zeroProblemsEndsAtOnce();
    void hugeProblemCountIsLimited();
    void testAcrossMidnight();
    void yesStartsAgainWithTheLastName();

    void modeButtons_data();
    void modeButtons();
    void setupTwiceShowsOneWindow();
    void viewLog();
    void viewLogWithoutEditor();
    void shutdownSavesModeAndClosesLog();
    void closingClosesTheOtherWindows();
    void savingSettingsInTheMiddleOfATest();
    void aboutWindowOnceAtATime();

    void historyOfATest();
    void historyThatCannotBeWrittenCostsOnlyTheHistory();
    void historyFailureSaysWhy_data();
    void historyFailureSaysWhy();
    void logThatCannotBeWrittenIsReportedOnce();

private:
    // Creates the window and runs start-up, answering the name prompt with name.
    MathForm *start(const QString &name = QStringLiteral("Student"));
    // Looks up a widget of the form by object name through the free child helper, so each test
    // names controls as the form does.
    template <typename T> T *child(const char *name) const
    {
        return ::child<T>(m_form.get(), QLatin1String(name));
    }
    QString caption(const char *name) const { return child<QLabel>(name)->text(); }
    // The problem frame's caption: "Problem Number 2 Of 20".
    QString problem() const { return child<QGroupBox>("ProblemFrame")->title(); }
    // Null while no settings window exists; tests use this to see that closing the window also
    // deleted it.
    Options *options() const { return m_form->findChild<Options *>(); }
    frmAbout *about() const { return m_form->findChild<frmAbout *>(); }
    // Presses a button of the open settings window.
    void pressInOptions(const char *button) const
    {
        QVERIFY(options());
        ::child<QPushButton>(options(), QLatin1String(button))->click();
    }
    // Sets the text directly and clicks Check, the same path a press of Check takes, without
    // typing key by key.
    void answer(const QString &typed);
    // Overwrites the operand labels so a problem is known without queuing draws. The log records
    // that follow show that Check reads the operands back from these labels.
    void setProblem(const QString &a, const QString &b);

    std::unique_ptr<TestWorld> m_world;
    std::unique_ptr<MathForm> m_form;
};

void tst_MathForm::initTestCase()
{
    // Standard locations then point at test folders, so nothing the form writes there reaches the
    // user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MathForm::init()
{
    m_world = std::make_unique<TestWorld>();
    QVERIFY(m_world->folder.isValid());
}

void tst_MathForm::cleanup()
{
    // The form goes first because it was built from the world's parts, and verifyNoWindowsLeft
    // then catches any window that outlived both.
    m_form.reset();
    m_world.reset();
    verifyNoWindowsLeft();
}

MathForm *tst_MathForm::start(const QString &name)
{
    // Queued before construction because Form_Load prompts for the name. With nothing queued, the
    // prompt counts as cancelled, as cancelledNameLeavesItEmpty shows.
    m_world->dialogs.queueInput(name);
    m_form = std::make_unique<MathForm>(m_world->platform, m_world->store, m_world->log,
                                        m_world->sounds, m_world->history);
    m_form->Form_Load();
    return m_form.get();
}

void tst_MathForm::answer(const QString &typed)
{
    child<QLineEdit>("TheAnswer")->setText(typed);
    child<QPushButton>("Check")->click();
}

void tst_MathForm::setProblem(const QString &a, const QString &b)
{
    child<QLabel>("Number1")->setText(a);
    child<QLabel>("Number2")->setText(b);
}

void tst_MathForm::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("courier");
    QTest::addColumn<QString>("toolTip");

    // Adds one data row per control; the tool tip defaults to empty for controls that have none.
    auto row = [](const char *name, const char *parent, QRect twips, const char *caption,
                  qreal size, bool courier, const char *tip = "") {
        QTest::newRow(name) << QString(name) << QString(parent) << twips << QString(caption) << size
                            << courier << QString(tip);
    };
    // Rectangles are design values in twips, and layout turns them into pixels at 15 twips each.
    // For example, ProblemFrame's 120, 120, 9735, 1815 becomes 8, 8, 649, 121.
    row("ProblemFrame", "MathForm", {120, 120, 9735, 1815}, "Problem Number 1", 8.25, false);
    row("Number1", "ProblemFrame", {120, 240, 2415, 1455}, "", 60, true);
    row("Sign", "ProblemFrame", {2520, 360, 1095, 1215}, "X", 60, true);
    row("Number2", "ProblemFrame", {3600, 240, 2415, 1455}, "", 60, true);
    row("Equals", "ProblemFrame", {6120, 480, 1095, 1215}, "=", 60, true);
    row("TheAnswer", "ProblemFrame", {7200, 240, 2415, 1470}, "", 60, true,
        "Type Your Answer Here, And Press Check It!");
    row("Check", "MathForm", {7320, 2040, 2535, 1215}, "Check It!", 14.25, true,
        "Press Here To Check Your Answer");
    row("Frame2", "MathForm", {120, 2040, 3615, 1215}, "Statistics", 8.25, false);
    row("Label1", "Frame2", {120, 480, 975, 375}, "Right:", 14.25, true);
    row("Right", "Frame2", {1080, 480, 615, 375}, "0", 14.25, true,
        "Number of Problems You've Gotten Correct!");
    row("Label2", "Frame2", {1800, 480, 1095, 375}, "Wrong:", 14.25, true);
    row("Wrong", "Frame2", {2880, 480, 615, 375}, "0", 14.25, true,
        "Number of Problems You've Gotten Wrong");
    row("Frame1", "MathForm", {3960, 2040, 1095, 1215}, "Mode", 8.25, false);
    row("Plus", "Frame1", {120, 240, 375, 375}, "+", 9.75, true, "Addition Mode");
    row("Minus", "Frame1", {600, 240, 375, 375}, "-", 9.75, true, "Subtraction Mode");
    row("Multiply", "Frame1", {120, 720, 375, 375}, "X", 9.75, true, "Multiplication Mode");
    row("Division", "Frame1", {600, 720, 375, 375}, "/", 9.75, true, "Division Mode");
    row("Setup", "MathForm", {5280, 2160, 1455, 495}, "Setup", 9.75, true,
        "Change How This Program Works");
    row("ViewLog", "MathForm", {5280, 2760, 1455, 495}, "View Log", 8.25, false);
}

void tst_MathForm::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(qreal, pointSize);
    QFETCH(bool, courier);
    QFETCH(QString, toolTip);

    // The design values, before start-up changes any of them.
    m_form = std::make_unique<MathForm>(m_world->platform, m_world->store, m_world->log,
                                        m_world->sounds, m_world->history);
    QWidget *w = m_form->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // Each value is divided by 15 and rounded separately, so the check holds for design values
    // that are not multiples of 15.
    const QRect px(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                   qRound(twips.height() / 15.0));
    QCOMPARE(w->geometry(), px);
    QString text;
    if (auto *label = qobject_cast<QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<QPushButton *>(w))
        text = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(w))
        text = frame->title();
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        text = edit->text();
    QCOMPARE(text, caption);
    QCOMPARE(w->font().pointSizeF(), pointSize);
    // Every control in the table is expected to be bold, whatever its size or family.
    QVERIFY(w->font().bold());
    const QString family = w->font().family();
    // Either family passes, so the check holds on systems that substitute one for the other. The
    // other controls must use neither.
    if (courier)
        QVERIFY2(family == "Courier New" || family == "Liberation Mono", qPrintable(family));
    else
        QVERIFY2(family != "Courier New" && family != "Liberation Mono", qPrintable(family));
    QCOMPARE(w->toolTip(), toolTip);
    // A screen reader can name every control, the labels and frames by what they show, and read
    // its purpose where it has a tool tip.
    const QString spoken = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    // Equals shows only "=", so its accessible name is checked in words. Labels and frames with a
    // caption must be named by it. Buttons with captions, and the answer box, only need some
    // non-empty name.
    if (name == u"Equals")
        QCOMPARE(spoken, QStringLiteral("Equals"));
    else if ((qobject_cast<QLabel *>(w) || qobject_cast<QGroupBox *>(w)) && !caption.isEmpty())
        QCOMPARE(spoken, caption);
    else if (!caption.isEmpty() || qobject_cast<QLineEdit *>(w))
        QVERIFY(!spoken.isEmpty());
    // Controls without a tool tip still need an accessible description of their own.
    if (!toolTip.isEmpty())
        QCOMPARE(w->accessibleDescription(), toolTip);
    else
        QVERIFY(!w->accessibleDescription().isEmpty());
    QVERIFY(w->isEnabled());
}

void tst_MathForm::windowAndTabOrder()
{
    start();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->size(), QSize(666, 226));
    // The window may be minimized and closed but offers no maximize button; maximizingIsUndone
    // covers window managers that maximize anyway.
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    // Colours of the counters.
    QCOMPARE(child<QLabel>("Right")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(child<QLabel>("Wrong")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(child<QLabel>("Wrong")->palette().color(QPalette::Window), QColor(255, 255, 255));
    QVERIFY(child<QPushButton>("Check")->isDefault());

    // First shown with the focus on Check, then Tab walks the designed order.
    m_form->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>("Check"));
    QStringList order{QApplication::focusWidget()->objectName()};
    // Eight Tab presses from Check must come back to Check, so the order is a closed cycle through
    // eight controls.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(order, (QStringList{"Check", "TheAnswer", "Division", "Plus", "Minus", "Multiply",
                                 "Setup", "ViewLog", "Check"}));
}

void tst_MathForm::answerBoxTakesThreeCharacters()
{
    start();
    auto *answerBox = child<QLineEdit>("TheAnswer");
    // The fourth key is dropped by the box's length limit of three characters.
    QTest::keyClicks(answerBox, "1234");
    QCOMPARE(answerBox->text(), QStringLiteral("123"));
}

void tst_MathForm::keys()
{
    // Five problems, so the caption after one answer reads "Problem Number 2 Of 5".
    m_world->store.SaveSetting("setup", "NumberOfProblems", "5");
    start();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto *answerBox = child<QLineEdit>("TheAnswer");
    auto *check = child<QPushButton>("Check");

    // Enter in the answer box presses Check.
    setProblem("5", "7");
    answerBox->setFocus();
    QTest::keyClicks(answerBox, "12");
    QTest::keyClick(answerBox, Qt::Key_Return);
    QCOMPARE(caption("Right"), QStringLiteral("1"));
    QCOMPARE(problem(), QStringLiteral("Problem Number 2 Of 5"));

    // While Check is disabled, Enter does nothing.
    check->setEnabled(false);
    QTest::keyClicks(answerBox, "0");
    QTest::keyClick(answerBox, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(problem(), QStringLiteral("Problem Number 2 Of 5"));
    QCOMPARE(caption("Right"), QStringLiteral("1"));
    check->setEnabled(true);

    // With the focus on another button Enter presses that button.
    child<QPushButton>("Division")->setFocus();
    // A mode button starts a new test with a fresh name prompt, so a reply is queued. The counters
    // return to 0.
    m_world->dialogs.queueInput("Student");
    QTest::keyClick(child<QPushButton>("Division"), Qt::Key_Return);
    QCOMPARE(caption("Sign"), QStringLiteral("/"));
    QCOMPARE(caption("Right"), QStringLiteral("0"));

    // Esc does nothing.
    const int recordsBefore = m_world->logLines().size();
    QTest::keyClick(answerBox, Qt::Key_Escape);
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_world->logLines().size(), recordsBefore);
}

void tst_MathForm::resizingMovesNothing()
{
    start();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QMap<QString, QRect> before;
    // Geometries are keyed by object name. The window is then enlarged, and every child must keep
    // exactly its designed rectangle.
    for (QWidget *w : m_form->findChildren<QWidget *>())
        before.insert(w->objectName(), w->geometry());
    m_form->resize(900, 400);
    QTRY_COMPARE(m_form->size(), QSize(900, 400));
    for (QWidget *w : m_form->findChildren<QWidget *>())
        QCOMPARE(w->geometry(), before.value(w->objectName()));
}

void tst_MathForm::maximizingIsUndone_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("practice window maximized") << "MathForm" << Qt::WindowMaximized;
    QTest::newRow("practice window full screen") << "MathForm" << Qt::WindowFullScreen;
    QTest::newRow("settings window maximized") << "Options" << Qt::WindowMaximized;
    QTest::newRow("settings window full screen") << "Options" << Qt::WindowFullScreen;
}

void tst_MathForm::maximizingIsUndone()
{
    QFETCH(QString, window);
    QFETCH(Qt::WindowState, state);
    start();
    QVERIFY(showActive(m_form.get()));
    QWidget *target = m_form.get();
    if (window == u"Options") {
        child<QPushButton>("Setup")->click();
        target = options();
        QVERIFY(QTest::qWaitForWindowExposed(target));
    }
    // The size before the state change; the window is expected to return to it.
    const QSize designed = target->size();
    // As a window manager that ignores the missing maximize box would ask for it.
    target->setWindowState(target->windowState() | state);
    QTRY_VERIFY(!(target->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
    QTRY_COMPARE(target->size(), designed);
    QVERIFY(target->isVisible());
}

void tst_MathForm::startUpWithEmptyStore()
{
    // An empty store gives addition, sounds on and 20 problems. The name prompt shows no default.
    start();
    QCOMPARE(caption("Sign"), QStringLiteral("+"));
    QVERIFY(m_world->sounds.isEnabled());
    QCOMPARE(problem(), QStringLiteral("Problem Number 1 Of 20"));
    const auto inputs = m_world->dialogs.inputs();
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs[0].text, QStringLiteral("Please Enter Your Name:"));
    QCOMPARE(inputs[0].title, QStringLiteral("Bexo's Math"));
    QCOMPARE(inputs[0].defaultText, QString());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Bexo's Math - Current User: Student"));
    // The log was created and begins with the empty line of the first test start record.
    QCOMPARE(m_world->logBytes(),
             QByteArray("\r\nTest Started: 12/12/2026 : 10:00:00 (User: Student)\r\n"
                        "Currently in: Addition Mode.\r\n"));
    QVERIFY(child<QPushButton>("Check")->isEnabled());
}

void tst_MathForm::startUpWithStoredValues()
{
    m_world->store.SaveSetting("setup", "LastOperation", "X");
    m_world->store.SaveSetting("setup", "PlaySounds", "0");
    // A fractional stored count of 2.5 is expected to pose 2 problems.
    m_world->store.SaveSetting("setup", "NumberOfProblems", "2.5");
    m_world->store.SaveSetting("setup", "MultiplicationLevel", "3");
    // The two queued draws become the first multiplication problem's operands, 2 and 3.
    m_world->random.queue({2, 3});
    start();
    QCOMPARE(caption("Sign"), QStringLiteral("X"));
    QVERIFY(!m_world->sounds.isEnabled());
    QCOMPARE(problem(), QStringLiteral("Problem Number 1 Of 2"));
    QCOMPARE(caption("Number1"), QStringLiteral("2"));
    QCOMPARE(caption("Number2"), QStringLiteral("3"));
    QCOMPARE(m_world->logLines().at(2), QStringLiteral("Currently in: Multiplication Mode."));
}

void tst_MathForm::playSoundsSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    // Only a value that reads as the number 1 turns sounds on, with blanks around it or as 1.0.
    // Other numbers, empty text, words and 1 followed by letters all leave sounds off.
    QTest::newRow("1") << "1" << true;
    QTest::newRow("1.0") << "1.0" << true;
    QTest::newRow("blanks around 1") << " 1 " << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("-1") << "-1" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not a number") << "yes" << false;
    QTest::newRow("1 with letters") << "1abc" << false;
}

void tst_MathForm::playSoundsSetting()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    m_world->store.SaveSetting("setup", "PlaySounds", stored);
    start();
    QCOMPARE(m_world->sounds.isEnabled(), on);
}

void tst_MathForm::cancelledNameLeavesItEmpty()
{
    m_form = std::make_unique<MathForm>(m_world->platform, m_world->store, m_world->log,
                                        m_world->sounds, m_world->history);
    m_form->Form_Load(); // no input queued: the prompt is cancelled
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Bexo's Math - Current User: "));
    QVERIFY(m_world->logLines().at(1).endsWith("(User: )"));
    QCOMPARE(problem(), QStringLiteral("Problem Number 1 Of 20"));
}

void tst_MathForm::pastedNameCannotForgeRecords()
{
    // The pasted name carries CR LF and a text shaped like a shutdown record. The expectations
    // show the line break turned into one space, so the record stays on the user's own line. For
    // example, "Robin)" CR LF "Application Shutdown…" becomes "Robin) Application Shutdown…".
    start("Robin)\r\nApplication Shutdown: 2026-01-01 : 00:00:00");
    const QString name = "Robin) Application Shutdown: 2026-01-01 : 00:00:00";
    QCOMPARE(m_world->logLines().at(1), "Test Started: 12/12/2026 : 10:00:00 (User: " + name + ")");
    QCOMPARE(m_form->windowTitle(), "Bexo's Math - Current User: " + name);
    for (const QString &line : m_world->logLines())
        QVERIFY2(!line.startsWith("Application Shutdown"), qPrintable(line));
    // The next prompt offers the name as it was used.
    m_world->dialogs.queueInput("Robin");
    child<QPushButton>("Plus")->click();
    // The next name prompt offers the name as cleaned, not as pasted.
    QCOMPARE(m_world->dialogs.inputs().at(1).defaultText, name);
}

void tst_MathForm::dateIsReadBeforeTime()
{
    // Read the other way round, a record made at midnight would pair the new day's date with the
    // old day's time.
    start();
    // The fake clock records each read. Start-up and close each read the date before the time.
    QCOMPARE(m_world->clock.reads, (QStringList{"date", "time"}));
    m_world->clock.reads.clear();
    m_form->close();
    QCOMPARE(m_world->clock.reads, (QStringList{"date", "time"}));
}

void tst_MathForm::unknownStoredSign()
{
    // An unknown sign is shown as stored and gives an empty mode name in the record. No operands
    // are drawn.
    m_world->store.SaveSetting("setup", "LastOperation", "%");
    start();
    QCOMPARE(caption("Sign"), QStringLiteral("%"));
    QCOMPARE(m_world->logLines().at(2), QStringLiteral("Currently in:  Mode."));
    // No operands are drawn, but the problem still advances.
    QCOMPARE(caption("Number1"), QString());
    QCOMPARE(problem(), QStringLiteral("Problem Number 1 Of 20"));
    QVERIFY(m_world->random.counts.isEmpty());
}

void tst_MathForm::checkAnswer_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // Rows show how typed text is judged: the leading number counts, and blanks before it are
    // skipped. "12a" counts as 12 and "2.0" as 2. Text with no number, like "x", counts as 0,
    // which is right for 4 - 4 and wrong for 5 + 7.
    QTest::newRow("12a for 5 + 7") << "+"
                                   << "5"
                                   << "7"
                                   << "12a" << true;
    QTest::newRow("blank 7 for 3 + 4") << "+"
                                       << "3"
                                       << "4"
                                       << " 7" << true;
    QTest::newRow("2.0 for 8 / 4") << "/"
                                   << "8"
                                   << "4"
                                   << "2.0" << true;
    QTest::newRow("x for 4 - 4") << "-"
                                 << "4"
                                 << "4"
                                 << "x" << true;
    QTest::newRow("x for 5 + 7") << "+"
                                 << "5"
                                 << "7"
                                 << "x" << false;
    QTest::newRow("42 for 6 X 7") << "X"
                                  << "6"
                                  << "7"
                                  << "42" << true;
    QTest::newRow("11 for 5 + 7") << "+"
                                  << "5"
                                  << "7"
                                  << "11" << false;
    QTest::newRow("-1 for 3 - 4") << "-"
                                  << "3"
                                  << "4"
                                  << "-1" << true;
}

void tst_MathForm::checkAnswer()
{
    QFETCH(QString, sign);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    m_world->store.SaveSetting("setup", "LastOperation", sign);
    start();
    setProblem(a, b);
    m_world->random.queue({1}); // the sound digit: 2
    const int drawsBefore = m_world->random.counts.size();
    answer(typed);

    QCOMPARE(caption("Right"), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(caption("Wrong"), right ? QStringLiteral("0") : QStringLiteral("1"));
    // The sound digit is drawn from 1..3, then the next problem's operands.
    QCOMPARE(m_world->random.counts.at(drawsBefore), 3u);
    QCOMPARE(m_world->soundNames(),
             QStringList{right ? QStringLiteral("correct2.wav") : QStringLiteral("doh2.wav")});
    // The record keeps the answer exactly as typed, not the number read from it. For example: "1.
    // 5 + 7 = 12a - Correct Answer".
    const QString record = QStringLiteral("1.  ") + a + u' ' + sign + u' ' + b + " = " + typed +
                           (right ? " - Correct Answer" : " - *** Wrong Answer***");
    QCOMPARE(m_world->logLines().at(3), record);
    // Only a wrong answer shows a message; a right one shows none.
    QCOMPARE(m_world->dialogs.messages().size(), right ? 0 : 1);
    // The next problem is posed in the same mode.
    QCOMPARE(problem(), QStringLiteral("Problem Number 2 Of 20"));
    QCOMPARE(child<QLineEdit>("TheAnswer")->text(), QString());
    QVERIFY(child<QPushButton>("Check")->isEnabled());
}

void tst_MathForm::spacesOnlyAreTurnedBack()
{
    start();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    setProblem("5", "7");
    const QByteArray logBefore = m_world->logBytes();
    const int drawsBefore = m_world->random.counts.size();
    // Focus is moved to Check first, so finding it back in the answer box shows that the form
    // moved it there.
    child<QPushButton>("Check")->setFocus();
    answer("   ");
    const auto messages = m_world->dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QStringLiteral("Please Enter An Answer!"));
    QCOMPARE(messages[0].title, QStringLiteral("Bexo's Math"));
    QCOMPARE(messages[0].icon, MessageIcon::Exclamation);
    QCOMPARE(messages[0].buttons, MessageButtons::Ok);
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>("TheAnswer"));
    QCOMPARE(caption("Right"), QStringLiteral("0"));
    QCOMPARE(caption("Wrong"), QStringLiteral("0"));
    QCOMPARE(m_world->logBytes(), logBefore);
    // A blank answer consumes no draw, writes no record, plays no sound and leaves the problem as
    // it was.
    QCOMPARE(m_world->random.counts.size(), drawsBefore);
    QVERIFY(m_world->soundOutput.played.isEmpty());
    QCOMPARE(problem(), QStringLiteral("Problem Number 1 Of 20"));
    QCOMPARE(caption("Number1"), QStringLiteral("5"));
}

void tst_MathForm::wrongAnswerMessage()
{
    start();
    setProblem("5", "7");
    bool checkDisabledWhileShown = false;
    // Runs while the message is up and captures whether Check was disabled at that moment.
    m_world->dialogs.onShow = [&](const ScriptedDialogs::Shown &) {
        checkDisabledWhileShown = !child<QPushButton>("Check")->isEnabled();
    };
    answer("11");
    const auto messages = m_world->dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QStringLiteral("The Answer 11 Is Not Correct!\r\n\r\n5 + 7 = 12"));
    QCOMPARE(messages[0].icon, MessageIcon::Exclamation);
    QVERIFY(checkDisabledWhileShown);
    // The record was written before the message showed.
    QCOMPARE(m_world->logLines().last(), QStringLiteral("1.  5 + 7 = 11 - *** Wrong Answer***"));
}

void tst_MathForm::soundsFollowTheSwitch()
{
    m_world->store.SaveSetting("setup", "PlaySounds", "0");
    m_world->store.SaveSetting("setup", "NumberOfProblems", "1");
    start();
    setProblem("5", "7");
    const int drawsBefore = m_world->random.counts.size();
    // With one problem, this answer ends the test, and the queued No to the results box closes the
    // form.
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    answer("12");
    // The results box follows; no clap either, though the score is 100%.
    QCOMPARE(m_world->random.counts.at(drawsBefore), 3u); // the digit is drawn all the same
    QVERIFY(m_world->soundOutput.played.isEmpty());
    QVERIFY(m_world->dialogs.messages().last().text.contains("100% Correct."));
    QVERIFY(m_form->isUnloaded());
}

void tst_MathForm::wholeTestAndResults()
{
    m_world->store.SaveSetting("setup", "NumberOfProblems", "3");
    m_world->store.SaveSetting("setup", "LastOperation", "/");
    // With DivisionHigh at 1 every problem is 1 / 1. The answers 1, 7 and 1 give two right and one
    // wrong.
    m_world->store.SaveSetting("setup", "DivisionHigh", "1");
    start("Ann");
    // The clock moves 45.3 s during the test, which the results show as 45 seconds.
    m_world->clock.seconds += 45.3;
    answer("1");
    answer("7");
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    answer("1");
    const auto messages = m_world->dialogs.messages();
    QCOMPARE(messages.size(), 2); // the wrong answer, then the results
    QCOMPARE(messages[1].title, QStringLiteral("Bexo's Math Results"));
    QCOMPARE(messages[1].buttons, MessageButtons::YesNo);
    QCOMPARE(messages[1].icon, MessageIcon::Information);
    QCOMPARE(messages[1].text,
             QStringLiteral("You Finished 3 Problems In 45 Second(s).\r\n\r\n"
                            "You Got 2 Problem(s) Correct and 1 Wrong.\r\n"
                            "That Comes Out To 66.6666666666667% Correct.\r\n\r\n\r\nTry Again?"));
    QVERIFY(!m_world->soundNames().contains("clap.wav"));
    QVERIFY(m_form->isUnloaded());
    QCOMPARE(m_world->logBytes(),
             QByteArray("\r\nTest Started: 12/12/2026 : 10:00:00 (User: Ann)\r\n"
                        "Currently in: Division Mode.\r\n"
                        "1.  1 / 1 = 1 - Correct Answer\r\n"
                        "2.  1 / 1 = 7 - *** Wrong Answer***\r\n"
                        "3.  1 / 1 = 1 - Correct Answer\r\n"
                        "\r\nAnn Finished 3 Problems In 45 Second(s).\r\n"
                        "Ann Got 2 Problem(s) Correct and 1 Wrong.\r\n"
                        "That Comes Out To 66.6666666666667% Correct.\r\n"
                        "\r\nApplication Shutdown: 12/12/2026 : 10:00:00\r\n"));
    // Shutdown saved the mode, which is read back here.
    QCOMPARE(m_world->store.GetSetting("Setup", "LastOperation"), QStringLiteral("/"));
}

void tst_MathForm::resultsScoresAndApplause_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<bool>("clap");
    // 16 of 20 is 80% with no applause, while 17 of 20 is 85% with applause. The boundary lies
    // between these two scores.
    QTest::newRow("16 of 20") << 20 << 16 << "80" << false;
    QTest::newRow("17 of 20") << 20 << 17 << "85" << true;
    QTest::newRow("none right") << 4 << 0 << "0" << false;
}

void tst_MathForm::resultsScoresAndApplause()
{
    QFETCH(int, count);
    QFETCH(int, right);
    QFETCH(QString, percent);
    QFETCH(bool, clap);
    m_world->store.SaveSetting("setup", "NumberOfProblems", QString::number(count));
    m_world->store.SaveSetting("setup", "AdditionHigh", "0"); // every problem is 0 + 0
    start();
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    for (int i = 0; i < count; ++i)
        answer(i < right ? "0" : "9");
    // Split on CR LF, section 0 is the Finished line and section 1 is empty. Section 2 is the Got
    // line and section 3 the percentage line.
    QCOMPARE(m_world->dialogs.messages().last().text.section("\r\n", 3, 3),
             "That Comes Out To " + percent + "% Correct.");
    QCOMPARE(m_world->soundNames().contains("clap.wav"), clap);
    if (clap) // applause comes after the last answer's sound
        QCOMPARE(m_world->soundNames().last(), QStringLiteral("clap.wav"));
    const QStringList lines = m_world->logLines();
    // In the log the percentage line is third from last, before the blank line and the shutdown
    // record.
    QCOMPARE(lines.at(lines.size() - 3), "That Comes Out To " + percent + "% Correct.");
}

void tst_MathForm::zeroProblemsEndsAtOnce()
{
    m_world->store.SaveSetting("setup", "NumberOfProblems", "0");
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    // An empty name, so the summary lines in the log begin with a space.
    start("");
    const auto shown = m_world->dialogs.shown();
    QCOMPARE(shown.size(), 2); // the name prompt, then the results box at once
    QCOMPARE(shown[1].text, QStringLiteral("You Finished 0 Problems In 0 Second(s).\r\n\r\n"
                                           "You Got 0 Problem(s) Correct and 0 Wrong.\r\n"
                                           "That Comes Out To 0% Correct.\r\n\r\n\r\nTry Again?"));
    QVERIFY(m_world->random.counts.isEmpty());
    const QStringList lines = m_world->logLines();
    QVERIFY(lines.contains(" Finished 0 Problems In 0 Second(s)."));
    QVERIFY(lines.contains(" Got 0 Problem(s) Correct and 0 Wrong."));
    QVERIFY(m_form->isUnloaded());
}

void tst_MathForm::hugeProblemCountIsLimited()
{
    m_world->store.SaveSetting("setup", "NumberOfProblems", "100000");
    start();
    // 100000 is held at 32767, the largest signed 16-bit value.
    QCOMPARE(problem(), QStringLiteral("Problem Number 1 Of 32767"));
    m_world->store.SaveSetting("setup", "NumberOfProblems", "-100000");
    m_world->dialogs.queueInput("Student");
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    child<QPushButton>("Plus")->click();
    // Held at the low end, not wrapped round to a count above zero: the test ends at once.
    QVERIFY(m_world->dialogs.messages().last().text.startsWith("You Finished 0 Problems"));
    QVERIFY(m_form->isUnloaded());
}

void tst_MathForm::testAcrossMidnight()
{
    m_world->store.SaveSetting("setup", "NumberOfProblems", "1");
    // The test starts at 86340 s and is answered at 65 s the next day. 65 + 86400 - 86340 = 125 s,
    // shown as 2 minutes and 5 seconds.
    m_world->clock.seconds = 86340.0; // 23:59:00
    start();
    m_world->clock.seconds = 65.0; // 00:01:05
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    answer("0");
    QVERIFY(m_world->dialogs.messages().last().text.startsWith(
        "You Finished 1 Problems In 2 Minute(s) and 5 Second(s)."));
}

void tst_MathForm::yesStartsAgainWithTheLastName()
{
    m_world->store.SaveSetting("setup", "NumberOfProblems", "1");
    m_world->store.SaveSetting("setup", "AdditionHigh", "0");
    start("Ann");
    // Yes to the results box starts again; Ben answers the new name prompt, which offers Ann as
    // its default.
    m_world->dialogs.queueAnswer(MessageAnswer::Yes);
    m_world->dialogs.queueInput("Ben");
    answer("0");
    QVERIFY(!m_form->isUnloaded());
    const auto inputs = m_world->dialogs.inputs();
    QCOMPARE(inputs.size(), 2);
    QCOMPARE(inputs[1].defaultText, QStringLiteral("Ann"));
    QCOMPARE(caption("Right"), QStringLiteral("0"));
    QCOMPARE(problem(), QStringLiteral("Problem Number 1 Of 1"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Bexo's Math - Current User: Ben"));
    // Then No closes the window.
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    answer("5");
    QVERIFY(m_form->isUnloaded());
    QVERIFY(m_world->logLines().last().startsWith("Application Shutdown: "));
}

void tst_MathForm::modeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("mode");
    QTest::newRow("Plus") << "Plus"
                          << "+"
                          << "Addition";
    QTest::newRow("Minus") << "Minus"
                           << "-"
                           << "Subtraction";
    QTest::newRow("Multiply") << "Multiply"
                              << "X"
                              << "Multiplication";
    QTest::newRow("Division") << "Division"
                              << "/"
                              << "Division";
}

void tst_MathForm::modeButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, sign);
    QFETCH(QString, mode);
    start(""); // an empty name: the record begins with a blank
    setProblem("5", "7");
    answer("12");
    // Cleared so that only the mode button's own sound remains to be checked.
    m_world->soundOutput.played.clear();
    m_world->dialogs.queueInput("Ann");
    m_form->findChild<QPushButton *>(button)->click();

    QCOMPARE(caption("Sign"), sign);
    QCOMPARE(m_world->soundNames(), QStringList{"laser.wav"});
    const QStringList lines = m_world->logLines();
    // The record starts with a space because the old test's name is empty. The new test's records
    // follow it after a blank line.
    const int change = lines.indexOf(" Changed The Mode To " + mode);
    QVERIFY(change > 0);
    // The record comes before the new test's records, with the old test's (empty) name.
    QCOMPARE(lines.at(change + 1), QString());
    QVERIFY(lines.at(change + 2).startsWith("Test Started: "));
    QCOMPARE(lines.at(change + 3), "Currently in: " + mode + " Mode.");
    QCOMPARE(caption("Right"), QStringLiteral("0"));
    QCOMPARE(problem(), QStringLiteral("Problem Number 1 Of 20"));
    // The mode button asked for a new name, a second prompt after start-up.
    QCOMPARE(m_world->dialogs.inputs().size(), 2);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Bexo's Math - Current User: Ann"));
    // Nothing is saved until shutdown.
    QCOMPARE(m_world->store.GetSetting("Setup", "LastOperation", "none"), QStringLiteral("none"));
}

void tst_MathForm::setupTwiceShowsOneWindow()
{
    start("Ann");
    m_form->show();
    child<QPushButton>("Setup")->click();
    Options *first = options();
    QVERIFY(first);
    QTRY_VERIFY(first->isVisible());
    child<QPushButton>("Setup")->click();
    QCOMPARE(options(), first);
    QCOMPARE(m_form->findChildren<Options *>().size(), 1);
    const QStringList lines = m_world->logLines();
    // Each press of Setup writes its record, even while the window is already open. The
    // second-to-last line is blank, so a blank line comes before each such record.
    QCOMPARE(lines.count("Ann Started Setup."), 2);
    QCOMPARE(lines.at(lines.size() - 2), QString());
    first->close();
    QTRY_VERIFY(!options());
}

void tst_MathForm::viewLog()
{
    start();
    const QByteArray before = m_world->logBytes();
    bool logClosedWhileStarting = false;
    // Runs when the viewer is launched and records whether the log was closed at that moment. The
    // checks below expect the log to be open again afterwards.
    m_world->processes.onStart = [&](const FakeProcessLauncher::Started &) {
        logClosedWhileStarting = !m_world->log.isOpen();
    };
    child<QPushButton>("ViewLog")->click();
    QCOMPARE(m_world->processes.started.size(), 1);
    QCOMPARE(m_world->processes.started[0].arguments, QStringList{m_world->logPath()});
    QVERIFY(logClosedWhileStarting);
    QVERIFY(m_world->log.isOpen());
    QCOMPARE(m_world->logBytes(), before); // View Log writes nothing
    QVERIFY(m_world->dialogs.messages().isEmpty());
}

void tst_MathForm::viewLogWithoutEditor()
{
    start();
    // A failed launch shows one message naming the log path, and the log is left open.
    m_world->processes.succeeds = false;
    child<QPushButton>("ViewLog")->click();
    const auto messages = m_world->dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].text.contains(m_world->logPath()));
    QVERIFY(m_world->log.isOpen());
}

void tst_MathForm::shutdownSavesModeAndClosesLog()
{
    start();
    m_form->show();
    m_world->dialogs.queueInput("Student");
    child<QPushButton>("Multiply")->click();
    // The clock's time changes before closing, so the shutdown record must show the time read at
    // close.
    m_world->clock.time = "10:05:00";
    m_form->close();
    QVERIFY(m_form->isUnloaded());
    QVERIFY(!m_world->log.isOpen());
    QCOMPARE(m_world->store.GetSetting("Setup", "LastOperation"), QStringLiteral("X"));
    QVERIFY(
        m_world->logBytes().endsWith("\r\n\r\nApplication Shutdown: 12/12/2026 : 10:05:00\r\n"));
    // No results for the unfinished test.
    QVERIFY(!m_world->logBytes().contains("Finished"));

    // The next start restores multiplication.
    m_world->dialogs.queueInput("Student");
    // A second form built on the same store shows that the mode saved at shutdown is restored at
    // the next start.
    MathForm next(m_world->platform, m_world->store, m_world->log, m_world->sounds,
                  m_world->history);
    next.Form_Load();
    QCOMPARE(next.findChild<QLabel *>("Sign")->text(), QStringLiteral("X"));
    next.close();
}

void tst_MathForm::closingClosesTheOtherWindows()
{
    start();
    m_form->show();
    child<QPushButton>("Setup")->click();
    // Opens the About window from the settings window, so that closing the practice window must
    // close both.
    pressInOptions("About");
    QVERIFY(about());
    QTRY_VERIFY(about()->isVisible());
    m_form->close();
    QTRY_VERIFY(!options());
    QTRY_VERIFY(!about());
    const QByteArray log = m_world->logBytes();
    QVERIFY(log.endsWith("\r\n"));
    // Empty parts are skipped, so the last non-empty line of the log must be the shutdown record.
    QVERIFY(QString::fromUtf8(log)
                .split("\r\n", Qt::SkipEmptyParts)
                .last()
                .startsWith("Application Shutdown: "));
}

void tst_MathForm::savingSettingsInTheMiddleOfATest()
{
    m_world->store.SaveSetting("setup", "NumberOfProblems", "5");
    m_world->store.SaveSetting("setup", "LastOperation", "-");
    start("Ann");
    setProblem("9", "4");
    // 9 - 4 = 5 is right and 99 is wrong, giving the two sounds checked later.
    answer("5");
    answer("99");
    // Time passes before the settings are saved. The final results still count the 30 s, because
    // the elapsed time runs from the test's start.
    m_world->clock.seconds += 30;
    child<QLineEdit>("TheAnswer")->setText("3");
    child<QPushButton>("Setup")->click();
    QVERIFY(options());
    ::child<QLineEdit>(options(), "NumberOfProblems")->setText("3.5");
    ::child<QLineEdit>(options(), "SubtractionHigh")->setText("0.5");
    pressInOptions("OK");
    QCOMPARE(m_world->dialogs.messages().last().text.left(20),
             QStringLiteral("The Largest Number T"));
    ::child<QLineEdit>(options(), "SubtractionHigh")->setText("7");
    // The draws for the first problem after saving: 6 - 2.
    m_world->random.queue({6, 2});
    const QByteArray logBefore = m_world->logBytes();
    pressInOptions("OK");

    // The same mode and user, counting afresh from problem 1 of the new count.
    QTRY_VERIFY(!options());
    QCOMPARE(caption("Sign"), QStringLiteral("-"));
    QCOMPARE(caption("Right"), QStringLiteral("0"));
    QCOMPARE(caption("Wrong"), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>("TheAnswer")->text(), QString());
    QCOMPARE(problem(), QStringLiteral("Problem Number 1 Of 4"));
    QCOMPARE(caption("Number1"), QStringLiteral("6"));
    QCOMPARE(caption("Number2"), QStringLiteral("2"));
    QCOMPARE(m_world->dialogs.inputs().size(), 1); // no new name prompt
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Bexo's Math - Current User: Ann"));
    // Only the listing was written: no test start record, no sound.
    const QStringList added =
        QString::fromUtf8(m_world->logBytes().mid(logBefore.size())).split("\r\n");
    QCOMPARE(added.first(), QStringLiteral("Ann Set The Program Options To:"));
    QCOMPARE(added.at(7), QStringLiteral("** End Of Setup Listing**"));
    QCOMPARE(added.size(), 9); // eight lines and the empty rest after the last CR LF
    QCOMPARE(m_world->soundNames(), (QStringList{"correct1.wav", "doh1.wav"}));

    // The elapsed time of these results still counts from the test's start.
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    // Every problem in this run is 6 - 2, so four answers of 4 end the test of four.
    for (const char *typed : {"4", "4", "4", "4"})
        answer(typed);
    QVERIFY(m_world->dialogs.messages().last().text.startsWith(
        "You Finished 4 Problems In 30 Second(s)."));
}

void tst_MathForm::aboutWindowOnceAtATime()
{
    start();
    m_form->show();
    child<QPushButton>("Setup")->click();
    pressInOptions("About");
    frmAbout *first = about();
    QVERIFY(first);
    pressInOptions("About");
    QCOMPARE(about(), first);
    QCOMPARE(m_form->findChildren<frmAbout *>().size(), 1);
    // The sound plays once, though About was pressed twice, because the second press finds the
    // window already open.
    QCOMPARE(m_world->soundNames(), QStringList{"ricochet.wav"});
    // The settings window can be saved and closed while the About window stays open.
    pressInOptions("OK");
    QTRY_VERIFY(!options());
    QVERIFY(about() && about()->isVisible());
    first->close();
    QTRY_VERIFY(!about());
    // A new opening plays the sound again.
    child<QPushButton>("Setup")->click();
    pressInOptions("About");
    QCOMPARE(m_world->soundNames(), (QStringList{"ricochet.wav", "ricochet.wav"}));
}

namespace {

// The rows of a query on the history file, each a list of its columns as texts.
QList<QStringList> historyRows(const QString &path, const QString &statement)
{
    // The connection gets its own name, and the database and query live in an inner scope. Both
    // are then destroyed before removeDatabase, which Qt needs so it does not warn about a
    // connection still in use. An unopenable file gives no rows.
    QList<QStringList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
        db.setDatabaseName(path);
        if (!db.open())
            return rows;
        QSqlQuery query(db);
        query.exec(statement);
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.value(i).isNull() ? "NULL" : query.value(i).toString());
            rows.append(row);
        }
    }
    QSqlDatabase::removeDatabase("reader");
    return rows;
}

} // namespace

void tst_MathForm::historyOfATest()
{
    m_world->store.SaveSetting("setup", "NumberOfProblems", "2");
    m_world->store.SaveSetting("setup", "LastOperation", "X");
    m_world->random.queue({6, 7});
    // The history is expected to keep the name trimmed, as "Ann", with the lower-case key "ann".
    start("  Ann  "); // the name as typed, blanks and all
    // The first problem takes the child 4.25 s, the second 2 s.
    m_world->clock.moment = m_world->clock.moment.addMSecs(4250);
    m_world->clock.stopwatchMs += 4250;
    // One draw for the sound digit, then the second problem's operands, 3 and 0.
    m_world->random.queue({0, 3, 0});
    answer("42");
    m_world->clock.moment = m_world->clock.moment.addSecs(2);
    m_world->clock.stopwatchMs += 2000;
    // The elapsed 6.25 s is stored as 6.25 and as the text "6 Second(s).". One right out of two is
    // stored as 50 percent.
    m_world->clock.seconds += 6.25;
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    // " 1x" is stored as typed; the expected answer for 3 X 0 is 0, so it counts as wrong.
    answer(" 1x");
    QVERIFY(m_form->isUnloaded());

    const QString path = m_world->history.filePath();
    QCOMPARE(historyRows(path, "SELECT child_name, child_key, mode, started_at, problems_planned, "
                               "ended_at, problems_answered, right_count, wrong_count, "
                               "percentage, time_taken, elapsed_seconds FROM tests "
                               "JOIN test_ends ON test_id = id"),
             (QList<QStringList>{{"Ann", "ann", "Multiplication", "2026-12-12T10:00:00+01:00", "2",
                                  "2026-12-12T10:00:06+01:00", "2", "1", "1", "50", "6 Second(s).",
                                  "6.25"}}));
    QCOMPARE(historyRows(path, "SELECT problem_number, operand1, sign, operand2, typed, expected, "
                               "correct, shown_at, checked_at, response_ms FROM answers "
                               "ORDER BY problem_number"),
             (QList<QStringList>{{"1", "6", "X", "7", "42", "42", "1", "2026-12-12T10:00:00+01:00",
                                  "2026-12-12T10:00:04+01:00", "4250"},
                                 {"2", "3", "X", "0", " 1x", "0", "0", "2026-12-12T10:00:04+01:00",
                                  "2026-12-12T10:00:06+01:00", "2000"}}));
}

void tst_MathForm::historyThatCannotBeWrittenCostsOnlyTheHistory()
{
    // A file where the history's folder should be.
    QFile blocker(QFileInfo(m_world->history.filePath()).absolutePath());
    QVERIFY(QDir().mkpath(QFileInfo(blocker.fileName()).absolutePath()));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_world->store.SaveSetting("setup", "NumberOfProblems", "1");
    m_world->store.SaveSetting("setup", "AdditionHigh", "0");
    start("Ann");

    // Told once, in the program's style, naming the file.
    auto messages = m_world->dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].text.startsWith("The Answer History Could Not Be Written."));
    QVERIFY(messages[0].text.contains("\r\n" + m_world->history.filePath() + "\r\n\r\n"));
    QCOMPARE(messages[0].title, QStringLiteral("Bexo's Math"));
    QCOMPARE(messages[0].icon, MessageIcon::Exclamation);
    QCOMPARE(messages[0].buttons, MessageButtons::Ok);

    // Practice goes on and the log keeps everything; no more messages about the history.
    m_world->dialogs.queueAnswer(MessageAnswer::Yes);
    m_world->dialogs.queueInput("Ann");
    answer("0");
    m_world->dialogs.queueAnswer(MessageAnswer::No);
    answer("0");
    messages = m_world->dialogs.messages();
    QCOMPARE(messages.size(), 3); // the history message, then two results boxes
    QVERIFY(messages[1].text.startsWith("You Finished 1 Problems"));
    QCOMPARE(m_world->logLines().count("1.  0 + 0 = 0 - Correct Answer"), 2);
    QVERIFY(m_form->isUnloaded());
}

void tst_MathForm::historyFailureSaysWhy_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");

    // Each reason is a template. %1 is filled with the history folder, and the newer-version text
    // already carries this program's schema version.
    QTest::newRow("its folder blocked by a file") << "file as folder"
                                                  << "The folder %1 cannot be created.";
    QTest::newRow("not a database") << "text file"
                                    << "File is not a database.";
    QTest::newRow("a newer version's")
        << "newer version"
        << QStringLiteral("It was made by a newer version of the program (schema version 7, this "
                          "one knows up to %1); it is left as it is.")
               .arg(HistorySchema::version);
}

void tst_MathForm::historyFailureSaysWhy()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    const QString path = m_world->history.filePath();
    const QString folder = QFileInfo(path).absolutePath();
    // For the file-as-folder case only the parent is created, so a plain file can take the
    // folder's name.
    QVERIFY(
        QDir().mkpath(obstacle == "file as folder" ? QFileInfo(folder).absolutePath() : folder));
    if (obstacle == "newer version") {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "maker");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // Marks the file with SQLite's user_version 7, which the form reads as the schema
            // version.
            QVERIFY(QSqlQuery(db).exec("PRAGMA user_version = 7"));
        }
        QSqlDatabase::removeDatabase("maker");
    } else {
        QFile file(obstacle == "file as folder" ? folder : path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 300 copies of a text line make a file that SQLite does not accept as a database.
        file.write(QByteArray("Notes for Monday\n").repeated(300));
    }
    m_world->store.SaveSetting("setup", "NumberOfProblems", "1");
    start("Ann");

    // The file, then why, as the settings window says why it could not save.
    const auto messages = m_world->dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text,
             "The Answer History Could Not Be Written.\r\n\r\nPractice Goes On, And The Log Keeps "
             "Every Answer.\r\n\r\nThe History Is Kept In:\r\n" +
                 path + "\r\n\r\n" + reason.arg(folder));
}

void tst_MathForm::logThatCannotBeWrittenIsReportedOnce()
{
    // A folder where the log should be: no record can be written.
    QVERIFY(QDir().mkpath(m_world->logPath()));
    m_world->store.SaveSetting("setup", "NumberOfProblems", "2");
    start("Ann");
    auto messages = m_world->dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, "The Log File Could Not Be Written.\r\n\r\nPractice Goes On, But "
                               "Its Records Are Lost.\r\n\r\nThe Log Is Kept In:\r\n" +
                                   m_world->logPath());
    QCOMPARE(messages[0].title, QStringLiteral("Bexo's Math"));
    QCOMPARE(messages[0].icon, MessageIcon::Exclamation);
    // Practice goes on, without another word about the log, View Log included.
    setProblem("5", "7");
    answer("12");
    // View Log adds no second message about the log, and answering still counts.
    child<QPushButton>("ViewLog")->click();
    QCOMPARE(caption("Right"), QStringLiteral("1"));
    QCOMPARE(m_world->dialogs.messages().size(), 1);
    QVERIFY(QFileInfo(m_world->logPath()).isDir());
}

QTEST_MAIN(tst_MathForm)
#include "tst_mathform.moc"
