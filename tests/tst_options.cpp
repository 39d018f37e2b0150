/*
 * Checks the settings window end to end: its layout, how it loads stored texts, how it checks the
 * typed ranges, how it saves and lists them, and how it clears the activity log. Each test builds
 * an OptionsFixture, which creates the window over a fresh TestWorld and spies on settingsSaved.
 * The tests reach controls by object name and drive them with clicks and keystrokes. They then
 * read back the settings file, the log bytes, the messages the fake dialogs recorded, and the
 * signals. Because cleanup demands that no windows remain, a test that expects the window to close
 * waits for its QPointer to go null.
 */
#include "settings/Options.h"
#include "settings/SettingsListing.h"

#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include "platform/WindowStyle.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using SettingsListing::SetupCheck;

using OptionalCheck = std::optional<SetupCheck>;
using StoredTexts = QHash<QString, QString>;

namespace {

// Caption expected on every message box the window raises; each message test compares the recorded
// title with it.
const QString title = QStringLiteral("Bexo's Math");

// A settings window over a fresh world, on its own: what it tells the practice window is caught
// from its signals.
struct OptionsFixture
{
    // The window deletes itself on close, and the QPointer then reads null, so this delete does
    // nothing. For tests that leave the window open, it removes the window so that cleanup finds
    // none left.
    ~OptionsFixture() { delete window.data(); }

    // Forwards to the shared helper with this window as the root, so tests name controls by object
    // name instead of holding pointers.
    template <typename T = QWidget> T *child(const QString &name) const
    {
        return ::child<T>(window, name);
    }
    QLineEdit *box(const QString &name) const { return child<QLineEdit>(name); }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    // Returns the helper's result so that callers can QVERIFY it before sending keys that need
    // focus.
    bool showActive() { return ::showActive(window); }

    // Fills the five range boxes: largest and smallest addition answers, subtraction, level,
    // division.
    void setRanges(const QStringList &texts)
    {
        // The names pair with texts by index, so texts needs at least five entries.
        // NumberOfProblems is not among them; tests set it on its own.
        const QStringList names = {"AdditionHigh", "AdditionLow", "SubtractionHigh", "MultiLevel",
                                   "DivHigh"};
        for (qsizetype i = 0; i < names.size(); ++i)
            box(names[i])->setText(texts[i]);
    }

    // Members are built in declaration order. world must come first because the window's
    // constructor takes its platform, store and log, and the spy needs the window that already
    // exists.
    TestWorld world;
    QPointer<Options> window{new Options(world.platform, world.store, world.log, QString())};
    // Records each settingsSaved emission with its arguments; applies reads argument 0 as the
    // sound flag and argument 1 as the qint16 count.
    QSignalSpy saved{window.data(), &Options::settingsSaved};
};

} // namespace

// The settings window: its layout, loading, checks, saving and log clearing.
class tst_Options : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and every data row, so a window leaked by any
    // row fails that row.
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void resizingMovesNothing();
    void tabOrder();
    void textLimits();
    void keys_data();
    void keys();

    void formLoad_data();
    void formLoad();
    void multiLevelChange_data();
    void multiLevelChange();

    void checks_data();
    void checks();
    void savesAsTyped();
    void listing_data();
    void listing();
    void applies_data();
    void applies();
    void closingSavesNothing();
    void failedSaveKeepsTheWindow_data();
    void failedSaveKeepsTheWindow();
    void aboutButton();

    void clearLog_data();
    void clearLog();
    void clearLogTwice();
    void clearLogThatCannotBeEmptied();
};

void tst_Options::cleanup()
{
    verifyNoWindowsLeft();
}

void tst_Options::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("kind");
    // x, y, width and height in twips, converted through WindowStyle::twipsRect before comparing
    // with the widget's geometry in its parent.
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("toolTip");

    // layout only compares alignment for QLabel controls, so the value given for other kinds is
    // never checked.
    const int none = 0;
    const int left = Qt::AlignLeft;
    const int right = Qt::AlignRight;
    const int centre = Qt::AlignHCenter;
    // The row tag doubles as the control's object name. toolTip defaults to empty, so a control
    // listed without one must have no tooltip.
    const auto row = [](const char *name, const char *container, const char *kind, QRect twips,
                        const char *caption, int alignment, const char *toolTip = "") {
        QTest::newRow(name) << name << container << kind << twips << caption << alignment
                            << toolTip;
    };
    row("Frame1", "Options", "QGroupBox", {120, 120, 2415, 1215}, "Addition", none);
    row("Label1", "Frame1", "QLabel", {120, 360, 1455, 255}, "Largest Answer:", right);
    row("AdditionHigh", "Frame1", "QLineEdit", {1680, 360, 495, 285}, "100", none,
        "Largest Answer To Allow In Addition Mode");
    row("Label2", "Frame1", "QLabel", {120, 720, 1455, 255}, "Smallest Answer:", right);
    row("AdditionLow", "Frame1", "QLineEdit", {1680, 720, 495, 285}, "0", none,
        "Smallest Answer To Allow In Addition Mode");
    row("Frame2", "Options", "QGroupBox", {2640, 120, 2415, 1215}, "Subtraction", none);
    row("Label3", "Frame2", "QLabel", {120, 360, 2175, 255}, "Highest Number To Subtract", left);
    row("Label4", "Frame2", "QLabel", {120, 600, 615, 255}, "From: ", left);
    row("SubtractionHigh", "Frame2", "QLineEdit", {840, 720, 495, 285}, "100", none,
        "Largest Number To Subtract From In Subtraction Mode");
    row("Frame3", "Options", "QGroupBox", {120, 1440, 2415, 1215}, "Multiplication", none);
    row("Label5", "Frame3", "QLabel", {120, 480, 1455, 255}, "Tables Up To:", right);
    row("MultiLevel", "Frame3", "QLineEdit", {1680, 480, 495, 285}, "12", none,
        "Largest Times Table Problem To Allow In Multiplication Mode");
    row("MultiIE", "Frame3", "QLabel", {120, 840, 2055, 255}, "(i.e. 12 X 12)", centre);
    row("Frame4", "Options", "QGroupBox", {2640, 1440, 2415, 1215}, "Division", none);
    row("Label7", "Frame4", "QLabel", {120, 240, 2175, 255}, "Highest Number To Divide:", centre);
    row("DivHigh", "Frame4", "QLineEdit", {960, 480, 495, 285}, "10", none,
        "Largest Number To Divide In Division Mode");
    row("Label6", "Frame4", "QLabel", {240, 840, 2055, 255}, "Note: No Remainders!", centre);
    row("Frame5", "Options", "QGroupBox", {120, 2760, 4935, 855}, "Miscellaneous", none);
    row("Label8", "Frame5", "QLabel", {120, 360, 1215, 255}, "Problem Count:", right);
    row("NumberOfProblems", "Frame5", "QLineEdit", {1440, 360, 495, 285}, "20", none,
        "Number Of Problems In A Test");
    row("EnableSound", "Frame5", "QCheckBox", {2160, 360, 1335, 255}, "Play Sounds", none,
        "Turn Sound Effects On Or Off");
    row("ClearLog", "Frame5", "QPushButton", {3600, 360, 1215, 255}, "Clear Log", none,
        "Clear The Log File");
    row("About", "Options", "QPushButton", {360, 3720, 1815, 495}, "About This Program", none,
        "Information About The Author And Version Of This Software");
    row("OK", "Options", "QPushButton", {3000, 3720, 1815, 495}, "Save And Exit", none,
        "Save Settings And Continue");
}

void tst_Options::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QString, kind);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(int, alignment);
    QFETCH(QString, toolTip);

    OptionsFixture f;
    // The window is built with the constructor's captions only; Form_Load is not called, so for
    // example DivHigh still reads "10" here.
    QWidget *control = f.child(name);
    QCOMPARE(control->metaObject()->className(), kind);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(),
             WindowStyle::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // QGroupBox keeps its caption in the title property; labels, boxes, the check box and buttons
    // keep theirs in text.
    const char *captionProperty = kind == u"QGroupBox" ? "title" : "text";
    QCOMPARE(control->property(captionProperty).toString(), caption);
    if (const auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QCOMPARE(control->toolTip(), toolTip);
    QVERIFY(control->isVisibleTo(f.window));
    QVERIFY(control->isEnabled());
    // A screen reader names every control, the labels by what they show.
    const QString spoken = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    // Labels must speak their caption with the edges trimmed: "From: " is spoken as "From:". Other
    // controls only need some non-empty name.
    if (kind == u"QLabel")
        QCOMPARE(spoken, caption.trimmed());
    else
        QVERIFY(!spoken.isEmpty());
    // MultiIE has no tooltip, so it is the one control whose description differs from its tooltip.
    if (name == u"MultiIE")
        QCOMPARE(control->accessibleDescription(), QStringLiteral("Largest times table problem"));
    else
        QCOMPARE(control->accessibleDescription(), toolTip);
    // Every control uses the window's font.
    QVERIFY(!control->testAttribute(Qt::WA_SetFont));
    QCOMPARE(control->font(), f.window->font());
}

void tst_Options::window()
{
    OptionsFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Bexo's Math - Setup Options"));
    // Fixed client size given in twips and converted the same way as the control rectangles.
    QCOMPARE(f.window->size(), QSize(WindowStyle::pixels(5175), WindowStyle::pixels(4335)));
    QCOMPARE(f.window->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    // Closing destroys the window; closing tests rely on this when they wait for the fixture's
    // pointer to become null.
    QVERIFY(f.window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(f.window->windowModality(), Qt::NonModal);
    // The search is recursive and counts exactly the 24 rows of layout_data, so any extra widget
    // added to the window breaks this.
    QCOMPARE(f.window->findChildren<QWidget *>().size(), 24);
    // Neither button is the default: each presses only with the focus on it.
    for (const char *name : {"OK", "About", "ClearLog"}) {
        QVERIFY(!f.button(name)->isDefault());
        // autoDefault is what lets Return press whichever of these buttons holds the focus, as the
        // keys rows check.
        QVERIFY(f.button(name)->autoDefault());
    }
}

void tst_Options::resizingMovesNothing()
{
    OptionsFixture f;
    QHash<QWidget *, QRect> places;
    // Snapshot of every descendant's geometry before any resize.
    for (QWidget *control : f.window->findChildren<QWidget *>())
        places.insert(control, control->geometry());
    // One size larger and one far smaller than the window; every control must keep its place for
    // both.
    for (const QSize size : {QSize(700, 500), QSize(120, 90)}) {
        f.window->resize(size);
        for (auto it = places.cbegin(); it != places.cend(); ++it)
            QCOMPARE(it.key()->geometry(), it.value());
    }
}

void tst_Options::tabOrder()
{
    OptionsFixture f;
    // Focus only moves once the window is shown and active.
    QVERIFY(f.showActive());
    // OK sits between DivHigh and NumberOfProblems, labels and frames take no focus, and the final
    // AdditionHigh proves that Tab wraps round from ClearLog.
    const QStringList order = {"AdditionHigh", "AdditionLow", "SubtractionHigh",  "MultiLevel",
                               "DivHigh",      "OK",          "NumberOfProblems", "About",
                               "EnableSound",  "ClearLog",    "AdditionHigh"};
    // The first box takes focus once the window activates, which can happen after showing, hence
    // the retry.
    QTRY_COMPARE(focusName(), order.front());
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), order[i]);
    }
    // From AdditionHigh, Backtab wraps back to the last control in the chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focusName(), QStringLiteral("ClearLog"));
}

void tst_Options::textLimits()
{
    OptionsFixture f;
    QLineEdit *subtraction = f.box("SubtractionHigh");
    QCOMPARE(subtraction->maxLength(), 3);
    subtraction->clear();
    // The fourth key is rejected: "1234" ends as "123".
    QTest::keyClicks(subtraction, "1234");
    QCOMPARE(subtraction->text(), QStringLiteral("123"));

    // The other boxes take any length.
    for (const char *name :
         {"AdditionHigh", "AdditionLow", "MultiLevel", "DivHigh", "NumberOfProblems"}) {
        QLineEdit *box = f.box(name);
        box->clear();
        QTest::keyClicks(box, "1234567890");
        QCOMPARE(box->text(), QStringLiteral("1234567890"));
    }

    // A longer stored text is shown whole; it can be shortened but not lengthened, and once
    // down to three characters the limit holds again.
    f.world.store.SaveSetting("setup", "SubtractionHigh", "10000");
    // Reloading puts the five-character stored text into the box despite its three-character
    // limit.
    f.window->Form_Load();
    QCOMPARE(subtraction->text(), QStringLiteral("10000"));
    // Moves the cursor to the end without selecting, so the keys that follow append.
    subtraction->end(false);
    // Trace: "10000" plus 5 is rejected; a backspace gives "1000" and 5 is rejected again; a
    // backspace gives "100" and 5 is still rejected, since the result would be four characters
    // long.
    QTest::keyClick(subtraction, Qt::Key_5);
    QCOMPARE(subtraction->text(), QStringLiteral("10000"));
    QTest::keyClick(subtraction, Qt::Key_Backspace);
    QTest::keyClick(subtraction, Qt::Key_5);
    QCOMPARE(subtraction->text(), QStringLiteral("1000"));
    QTest::keyClick(subtraction, Qt::Key_Backspace);
    QTest::keyClick(subtraction, Qt::Key_5);
    QCOMPARE(subtraction->text(), QStringLiteral("100"));
}

void tst_Options::keys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // True only when the key should press OK; a settings file then exists because the world starts
    // without one.
    QTest::addColumn<bool>("saves");
    QTest::addColumn<bool>("opensAbout");
    // Escape neither saves nor closes: the window stays visible.
    QTest::newRow("Esc in a box") << "AdditionHigh" << int(Qt::Key_Escape) << false << false;
    QTest::newRow("Esc on OK") << "OK" << int(Qt::Key_Escape) << false << false;
    // With no default button, Return in a box or on the check box does nothing.
    QTest::newRow("Enter in a box") << "NumberOfProblems" << int(Qt::Key_Return) << false << false;
    QTest::newRow("Enter on the sound box")
        << "EnableSound" << int(Qt::Key_Return) << false << false;
    QTest::newRow("Enter on OK") << "OK" << int(Qt::Key_Return) << true << false;
    QTest::newRow("keypad Enter on OK") << "OK" << int(Qt::Key_Enter) << true << false;
    QTest::newRow("Enter on About") << "About" << int(Qt::Key_Return) << false << true;
}

void tst_Options::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, saves);
    QFETCH(bool, opensAbout);

    OptionsFixture f;
    QSignalSpy about(f.window.data(), &Options::aboutRequested);
    // The window is never loaded, so pressing OK saves the constructor's values, which pass every
    // check without a message.
    QVERIFY(f.showActive());
    QWidget *target = f.child(focus);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(QFile::exists(f.world.settingsPath()), saves);
    QCOMPARE(about.size(), opensAbout ? 1 : 0);
    // A successful save closes the window, which deletes itself, so the pointer goes null.
    if (saves)
        QTRY_VERIFY(f.window.isNull());
    else
        QVERIFY(f.window->isVisible());
    QVERIFY(f.world.dialogs.shown().isEmpty());
}

void tst_Options::formLoad_data()
{
    // Keys are the store's names, which differ from the box names for the level, division and
    // sound settings.
    QTest::addColumn<StoredTexts>("stored");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("multiIE");
    QTest::addColumn<bool>("soundTicked");

    // Defaults after a load with nothing stored; DivHigh gets 100 here although the box starts at
    // "10".
    const QStringList defaults = {"100", "0", "100", "12", "100", "20"};
    QTest::newRow("nothing stored") << StoredTexts() << defaults << "(i.e. 12 X 12)" << true;
    // Stored texts reach the boxes verbatim: blanks, fractions and trailing letters are neither
    // trimmed nor checked on load, and MultiIE splices in the level text as it stands.
    QTest::newRow("texts unchanged")
        << StoredTexts{{"AdditionHigh", " 250 "},  {"AdditionLow", ""},
                       {"SubtractionHigh", "2.5"}, {"MultiplicationLevel", "12abc"},
                       {"DivisionHigh", "7"},      {"NumberOfProblems", "abc"},
                       {"PlaySounds", "0"}}
        << QStringList{" 250 ", "", "2.5", "12abc", "7", "abc"} << "(i.e. 12abc X 12abc)" << false;
    QTest::newRow("level the box starts with")
        << StoredTexts{{"MultiplicationLevel", "12"}} << defaults << "(i.e. 12 X 12)" << true;
    // An empty level leaves both slots in the caption empty, giving two spaces between "i.e." and
    // "X".
    QTest::newRow("empty level") << StoredTexts{{"MultiplicationLevel", ""}}
                                 << QStringList{"100", "0", "100", "", "100", "20"} << "(i.e.  X )"
                                 << true;

    // By these rows, the box is ticked only when the whole text reads as a number that comes to 1
    // ("1", " 1 ", "1.4"); 0, 2, -1, empty, letters and "1abc" leave it clear.
    const QList<std::pair<const char *, bool>> sounds = {
        {"1", true},   {" 1 ", true}, {"1.4", true},  {"0", false},   {"2", false},
        {"-1", false}, {"", false},   {"abc", false}, {"1abc", false}};
    for (const auto &[text, ticked] : sounds) {
        QTest::addRow("PlaySounds \"%s\"", text)
            << StoredTexts{{"PlaySounds", text}} << defaults << "(i.e. 12 X 12)" << ticked;
    }
}

void tst_Options::formLoad()
{
    QFETCH(StoredTexts, stored);
    QFETCH(QStringList, boxes);
    QFETCH(QString, multiIE);
    QFETCH(bool, soundTicked);

    OptionsFixture f;
    // Settings are written under the lower-case section name before the load reads them.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        f.world.store.SaveSetting("setup", it.key(), it.value());
    // Start from the opposite state, so the load has to set it.
    f.child<QCheckBox>("EnableSound")->setChecked(!soundTicked);
    f.window->Form_Load();

    const QStringList names = {"AdditionHigh", "AdditionLow", "SubtractionHigh",
                               "MultiLevel",   "DivHigh",     "NumberOfProblems"};
    // names and boxes pair by index, in the order used in formLoad_data.
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(f.box(names[i])->text(), boxes[i]);
    QCOMPARE(f.child<QLabel>("MultiIE")->text(), multiIE);
    QCOMPARE(f.child<QCheckBox>("EnableSound")->isChecked(), soundTicked);
}

void tst_Options::multiLevelChange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("12") << "12";
    QTest::newRow("30") << "30";
    QTest::newRow("letters after") << "12abc";
    QTest::newRow("leading blank") << " 7";
}

void tst_Options::multiLevelChange()
{
    QFETCH(QString, typed);
    OptionsFixture f;
    QLineEdit *level = f.box("MultiLevel");
    const QLabel *caption = f.child<QLabel>("MultiIE");
    // Clearing the box also updates the caption, so the caption follows programmatic changes as
    // well as typing.
    level->clear();
    QCOMPARE(caption->text(), QStringLiteral("(i.e.  X )"));
    // The caption follows every keystroke.
    for (qsizetype i = 1; i <= typed.size(); ++i) {
        QTest::keyClicks(level, typed.mid(i - 1, 1));
        const QString t = typed.left(i);
        QCOMPARE(caption->text(), "(i.e. " + t + " X " + t + ")");
    }
}

// ranges are the five texts in setRanges order. failed is the check expected to stop the save, or
// none. focus is the box that should hold the focus after the message. problems is the count text.
void tst_Options::checks_data()
{
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<OptionalCheck>("failed");
    QTest::addColumn<QString>("focus");

    QTest::addColumn<QString>("problems");

    const auto pass = [](const char *name, QStringList ranges, const char *problems = "20") {
        QTest::newRow(name) << ranges << OptionalCheck() << QString() << QString(problems);
    };
    const auto fail = [](const char *name, QStringList ranges, SetupCheck check, const char *focus,
                         const char *problems = "20") {
        QTest::newRow(name) << ranges << OptionalCheck(check) << QString(focus)
                            << QString(problems);
    };
    // Accepted bounds by these rows: addition answers 0 to 999 with the smallest below the
    // largest, subtract-from and divide 1 to 999, level 1 to 30. An empty smallest answer, a
    // fraction, and trailing letters after a number all pass.
    pass("defaults", {"100", "0", "100", "12", "100"});
    pass("addition bounds 0 and 999", {"999", "0", "100", "12", "100"});
    pass("level and others at 1", {"100", "0", "1", "1", "1"});
    pass("upper bounds", {"100", "0", "999", "30", "999"});
    pass("empty smallest answer", {"100", "", "100", "12", "100"});
    pass("letters after the level", {"100", "0", "100", "12abc", "100"});
    pass("fraction to subtract from", {"100", "0", "2.5", "12", "100"});

    // Order is checked before range: 2000 exceeds 999, yet the failure reported is the order.
    // Every addition failure puts the focus on AdditionHigh, even when the smallest answer is the
    // one at fault.
    fail("equal limits 50 and 50", {"50", "50", "100", "12", "100"}, SetupCheck::AdditionOrder,
         "AdditionHigh");
    fail("smallest 5000 over largest 2000", {"2000", "5000", "100", "12", "100"},
         SetupCheck::AdditionOrder, "AdditionHigh");
    fail("smallest -1", {"100", "-1", "100", "12", "100"}, SetupCheck::AdditionRange,
         "AdditionHigh");
    fail("largest 999.5", {"999.5", "0", "100", "12", "100"}, SetupCheck::AdditionRange,
         "AdditionHigh");
    fail("largest 1000", {"1000", "0", "100", "12", "100"}, SetupCheck::AdditionRange,
         "AdditionHigh");
    // Between 10.2 and 10.4 there is no whole sum, which is a separate failure from order and
    // range.
    fail("no whole sum from 10.2 to 10.4", {"10.4", "10.2", "100", "12", "100"},
         SetupCheck::AdditionWholeNumber, "AdditionHigh");
    fail("subtract from 0", {"100", "0", "0", "12", "100"}, SetupCheck::SubtractionRange,
         "SubtractionHigh");
    fail("subtract from letters", {"100", "0", "abc", "12", "100"}, SetupCheck::SubtractionRange,
         "SubtractionHigh");
    // Several boxes are bad here, but only the first one in box order is reported: subtraction
    // comes before level and division.
    fail("subtraction before level", {"100", "0", "0", "31", "0"}, SetupCheck::SubtractionRange,
         "SubtractionHigh");
    fail("level 0.5", {"100", "0", "100", "0.5", "100"}, SetupCheck::MultiplicationRange,
         "MultiLevel");
    fail("level 31", {"100", "0", "100", "31", "100"}, SetupCheck::MultiplicationRange,
         "MultiLevel");
    fail("divide 0", {"100", "0", "100", "12", "0"}, SetupCheck::DivisionRange, "DivHigh");
    fail("divide 1000", {"100", "0", "100", "12", "1000"}, SetupCheck::DivisionRange, "DivHigh");

    const QStringList defaults = {"100", "0", "100", "12", "100"};
    pass("one problem", defaults, "1");
    pass("letters after the count", defaults, "5abc");
    pass("largest 16-bit count", defaults, "32767");
    // A count of none would send every start straight to the results, with no way back to Setup.
    for (const char *problems : {"0", "", "abc", "-5", "0.5", "32768", "40000", "-40000"}) {
        fail(qPrintable(QStringLiteral("problems \"%1\"").arg(problems)), defaults,
             SetupCheck::ProblemCount, "NumberOfProblems", problems);
    }
    // Division is checked before the problem count.
    fail("division before problems", {"100", "0", "100", "12", "0"}, SetupCheck::DivisionRange,
         "DivHigh", "0");
}

void tst_Options::checks()
{
    QFETCH(QStringList, ranges);
    QFETCH(OptionalCheck, failed);
    QFETCH(QString, focus);
    QFETCH(QString, problems);

    OptionsFixture f;
    // The log is opened so that a pass would append the listing; after a failure, an empty log
    // shows that nothing was listed.
    QVERIFY(f.world.log.open(f.world.logPath(), ActivityLog::OpenMode::Append));
    f.window->Form_Load();
    QVERIFY(f.showActive());
    f.setRanges(ranges);
    f.box("NumberOfProblems")->setText(problems);
    QTest::mouseClick(f.button("OK"), Qt::LeftButton);

    // On a pass: no message, the file is written, one signal is sent, and the window closes
    // itself.
    if (!failed) {
        QVERIFY(f.world.dialogs.shown().isEmpty());
        QVERIFY(QFile::exists(f.world.settingsPath()));
        QCOMPARE(f.saved.size(), 1);
        QTRY_VERIFY(f.window.isNull());
        return;
    }
    const auto shown = f.world.dialogs.messages();
    QCOMPARE(shown.size(), 1);
    // The message text comes from SettingsListing::checkMessage for the failed check, so the
    // wording is checked through that function.
    QCOMPARE(shown[0].text, SettingsListing::checkMessage(*failed));
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[0].buttons, MessageButtons::Ok);
    QCOMPARE(shown[0].icon, MessageIcon::Exclamation);
    // Focus moves to the box tied to the failing check once the message is dismissed; the retry
    // allows for the move to land later.
    QTRY_COMPARE(focusName(), focus);
    // Nothing saved, logged or applied; the edits stay.
    QVERIFY(!QFile::exists(f.world.settingsPath()));
    QVERIFY(f.world.logBytes().isEmpty());
    QCOMPARE(f.saved.size(), 0);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.box("AdditionHigh")->text(), ranges[0]);
    QCOMPARE(f.box("NumberOfProblems")->text(), problems);
}

void tst_Options::savesAsTyped()
{
    OptionsFixture f;
    f.window->Form_Load();
    // Values that pass the checks but are not tidy numbers, to show they are saved without change.
    f.setRanges({"50", "", "2.5", "12abc", " 7"});
    f.box("NumberOfProblems")->setText("5abc");
    f.child<QCheckBox>("EnableSound")->setChecked(false);
    f.button("OK")->click();

    QFile file(f.world.settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Blank lines are skipped; the first remaining line is the section header, and each later line
    // is key=value.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Written in this order, into the section spelt as the writes spell it.
    QStringList keys;
    for (const QString &line : lines.mid(1))
        keys.append(line.section(u'=', 0, 0));
    QCOMPARE(lines.value(0), QStringLiteral("[setup]"));
    QCOMPARE(keys,
             (QStringList{"AdditionHigh", "AdditionLow", "SubtractionHigh", "MultiplicationLevel",
                          "DivisionHigh", "NumberOfProblems", "PlaySounds"}));
    const StoredTexts expected = {{"AdditionHigh", "50"},     {"AdditionLow", ""},
                                  {"SubtractionHigh", "2.5"}, {"MultiplicationLevel", "12abc"},
                                  {"DivisionHigh", " 7"},     {"NumberOfProblems", "5abc"},
                                  {"PlaySounds", "0"}};
    // Reading with the capitalised section name finds the values written under the lower-case one.
    // "absent" would show up if a key were missing.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(f.world.store.GetSetting("Setup", it.key(), "absent"), it.value());
    QTRY_VERIFY(f.window.isNull());
}

void tst_Options::listing_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("additionLow");
    QTest::addColumn<bool>("sounds");
    QTest::addColumn<QStringList>("expected");
    // The user name is placed directly before " Set The Program Options To:", so an empty name
    // leaves a leading space. Each line must match exactly, including its spacing.
    QTest::newRow("defaults") << "Bexo"
                              << "0" << true
                              << QStringList{"Bexo Set The Program Options To:",
                                             "Addition Problem Totals Range From 0 To 100.",
                                             "Largest Number To Subtract From Is 100.",
                                             "Largest Multiplication Problem Is 12 X 12.",
                                             "Largest Number To Divide Is 100.",
                                             "Number of Problems In Each Test Is  20.",
                                             "Program Sounds Are Turned On.",
                                             "** End Of Setup Listing**"};
    QTest::newRow("empty smallest, no name, silent")
        << ""
        << "" << false
        << QStringList{" Set The Program Options To:",
                       "Addition Problem Totals Range From  To 100.",
                       "Largest Number To Subtract From Is 100.",
                       "Largest Multiplication Problem Is 12 X 12.",
                       "Largest Number To Divide Is 100.",
                       "Number of Problems In Each Test Is  20.",
                       "Program Sounds Are Turned Off.",
                       "** End Of Setup Listing**"};
}

void tst_Options::listing()
{
    QFETCH(QString, userName);
    QFETCH(QString, additionLow);
    QFETCH(bool, sounds);
    QFETCH(QStringList, expected);

    OptionsFixture f;
    QVERIFY(f.world.log.open(f.world.logPath(), ActivityLog::OpenMode::Append));
    // A record written before the save, to show that the listing is appended after it and does not
    // replace it.
    f.world.log.write("earlier record");
    // The name is given before loading so that the listing's first line uses it.
    f.window->setUserName(userName);
    f.window->Form_Load();
    f.box("AdditionLow")->setText(additionLow);
    f.child<QCheckBox>("EnableSound")->setChecked(sounds);
    f.button("OK")->click();

    QCOMPARE(f.world.logLines(), QStringList{"earlier record"} + expected);
    QTRY_VERIFY(f.window.isNull());
}

void tst_Options::applies_data()
{
    QTest::addColumn<QString>("numberOfProblems");
    QTest::addColumn<bool>("sounds");
    // The count the signal carries after the text is turned into a 16-bit number.
    QTest::addColumn<qint16>("count");
    QTest::newRow("twenty, sounds on") << "20" << true << qint16(20);
    // Halves round to the even neighbour: "2.5" becomes 2 and "3.5" becomes 4.
    QTest::newRow("half down to even") << "2.5" << false << qint16(2);
    QTest::newRow("half up to even") << "3.5" << true << qint16(4);
    QTest::newRow("largest 16-bit count") << "32767" << false << qint16(32767);
    // "32767.4" rounds down, so it still fits in 16 bits.
    QTest::newRow("just under a half past it") << "32767.4" << true << qint16(32767);
    // Leading digits are read and trailing letters ignored: "3abc" gives 3.
    QTest::newRow("letters after") << "3abc" << true << qint16(3);
}

void tst_Options::applies()
{
    QFETCH(QString, numberOfProblems);
    QFETCH(bool, sounds);
    QFETCH(qint16, count);

    OptionsFixture f;
    QVERIFY(f.world.log.open(f.world.logPath(), ActivityLog::OpenMode::Append));
    // -1 until the handler runs, so a missing emission fails the line count check.
    qsizetype linesWhenApplied = -1;
    bool storedWhenApplied = false;
    // Runs during the emission itself, recording what is stored and logged at that moment rather
    // than after the click returns.
    QObject::connect(f.window, &Options::settingsSaved, [&] {
        linesWhenApplied = f.world.logLines().size();
        storedWhenApplied =
            f.world.store.GetSetting("Setup", "NumberOfProblems", "absent") == numberOfProblems;
    });
    f.window->Form_Load();
    f.box("NumberOfProblems")->setText(numberOfProblems);
    f.child<QCheckBox>("EnableSound")->setChecked(sounds);
    f.button("OK")->click();

    QCOMPARE(f.saved.size(), 1);
    QCOMPARE(f.saved.at(0).at(0).toBool(), sounds);
    QCOMPARE(f.saved.at(0).at(1).value<qint16>(), count);
    // The practice window hears of the settings once they are stored and listed, so the records
    // of the problem it poses next follow the listing.
    QVERIFY(storedWhenApplied);
    // The log starts empty, so 8 is exactly the listing's eight lines, all written before the
    // signal.
    QCOMPARE(linesWhenApplied, 8);
    // Saving plays no sound, even when sounds are turned on.
    QVERIFY(f.world.soundOutput.played.isEmpty());
    QTRY_VERIFY(f.window.isNull());
}

void tst_Options::closingSavesNothing()
{
    OptionsFixture f;
    QVERIFY(f.world.log.open(f.world.logPath(), ActivityLog::OpenMode::Append));
    f.window->Form_Load();
    QVERIFY(f.showActive());
    f.box("AdditionHigh")->setText("50");
    // Closing with unsaved edits discards them and destroys the window.
    f.window->close();
    QTRY_VERIFY(f.window.isNull());
    QVERIFY(!QFile::exists(f.world.settingsPath()));
    QVERIFY(f.world.logBytes().isEmpty());
    QCOMPARE(f.saved.size(), 0);
}

void tst_Options::failedSaveKeepsTheWindow_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("read-only settings file") << false;
    QTest::newRow("folder in its place") << true;
}

void tst_Options::failedSaveKeepsTheWindow()
{
    QFETCH(bool, folderInItsPlace);
    OptionsFixture f;
    const QString path = f.world.settingsPath();
    QByteArray before;
    // Two ways to make the write fail: a folder standing at the settings path, or an existing
    // settings file made read-only.
    if (folderInItsPlace) {
        QVERIFY(QDir().mkpath(path));
    } else {
        // Creates the file with known contents; before holds its bytes so the file can be shown
        // untouched after the failed save.
        QVERIFY(f.world.store.SaveSetting("setup", "AdditionHigh", "100"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        before = file.readAll();
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const auto restore =
        qScopeGuard([&] { QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner); });
    QVERIFY(f.world.log.open(f.world.logPath(), ActivityLog::OpenMode::Append));
    f.window->Form_Load();
    QVERIFY(f.showActive());
    // Valid ranges, so that the save is what fails rather than a check.
    f.setRanges({"50", "10", "99", "9", "90"});
    QTest::mouseClick(f.button("OK"), Qt::LeftButton);

    // Told in the program's style, with the file's place.
    const auto shown = f.world.dialogs.messages();
    QCOMPARE(shown.size(), 1);
    // The message opens with the notice and a blank line in CRLF form, then names the path with
    // the platform's separators.
    QVERIFY(shown[0].text.startsWith("The Settings Were *NOT* Saved.\r\n\r\n"));
    QVERIFY2(shown[0].text.contains(QDir::toNativeSeparators(path)), qPrintable(shown[0].text));
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[0].icon, MessageIcon::Exclamation);
    QCOMPARE(shown[0].buttons, MessageButtons::Ok);
    // Nothing saved, listed or applied; the window stays with what was typed.
    if (folderInItsPlace) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
    QVERIFY(f.world.logBytes().isEmpty());
    QCOMPARE(f.saved.size(), 0);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.box("AdditionHigh")->text(), QStringLiteral("50"));
    QCOMPARE(f.box("DivHigh")->text(), QStringLiteral("90"));
}

void tst_Options::aboutButton()
{
    OptionsFixture f;
    QSignalSpy about(f.window.data(), &Options::aboutRequested);
    f.window->Form_Load();
    QVERIFY(f.showActive());
    // About only raises aboutRequested: it shows no message, saves nothing, and leaves the window
    // open.
    QTest::mouseClick(f.button("About"), Qt::LeftButton);
    QCOMPARE(about.size(), 1);
    QVERIFY(f.window->isVisible());
    QVERIFY(!QFile::exists(f.world.settingsPath()));
    QVERIFY(f.world.dialogs.shown().isEmpty());
}

void tst_Options::clearLog_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<MessageAnswer>("answer");
    // Exact log bytes after the clear. On yes, the old records are replaced by one record naming
    // the user and the clock's time, followed by a blank line. On no, the log is left as it was.
    QTest::addColumn<QByteArray>("logAfter");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("yes") << "Bexo" << MessageAnswer::Yes
                         << QByteArray(
                                "Bexo Cleared The Log File On 12/12/2026 At 10:00:00.\r\n\r\n")
                         << "The Log File Was Cleared";
    QTest::newRow("yes without a name")
        << "" << MessageAnswer::Yes
        << QByteArray(" Cleared The Log File On 12/12/2026 At 10:00:00.\r\n\r\n")
        << "The Log File Was Cleared";
    QTest::newRow("no") << "Bexo" << MessageAnswer::No << QByteArray("old record\r\n")
                        << "The Log File Was *NOT* Cleared";
}

void tst_Options::clearLog()
{
    QFETCH(QString, userName);
    QFETCH(MessageAnswer, answer);
    QFETCH(QByteArray, logAfter);
    QFETCH(QString, outcome);

    // The log is opened and written before the click, so that a "no" answer can be shown to leave
    // the existing record.
    OptionsFixture f;
    QVERIFY(f.world.log.open(f.world.logPath(), ActivityLog::OpenMode::Append));
    f.world.log.write("old record");
    f.window->setUserName(userName);
    // Queued before the click, because the Yes/No question is asked during it and takes the next
    // queued answer.
    f.world.dialogs.queueAnswer(answer);
    f.window->Form_Load();
    QVERIFY(f.showActive());
    QTest::mouseClick(f.button("ClearLog"), Qt::LeftButton);

    QCOMPARE(f.world.logBytes(), logAfter);
    const auto shown = f.world.dialogs.messages();
    // Two messages: the Yes/No question, then the outcome with only an OK button.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, QStringLiteral("Are You Sure You Want To Clear The Log File?"));
    QCOMPARE(shown[0].buttons, MessageButtons::YesNo);
    QCOMPARE(shown[0].icon, MessageIcon::Question);
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[1].text, outcome);
    QCOMPARE(shown[1].buttons, MessageButtons::Ok);
    QCOMPARE(shown[1].icon, MessageIcon::Exclamation);
    QCOMPARE(shown[1].title, title);
    // After the outcome message, the focus goes to the OK button, not back to ClearLog.
    QTRY_COMPARE(focusName(), QStringLiteral("OK"));

    // Either way the log is open for appending, and the next record follows what is there.
    QVERIFY(f.world.log.isOpen());
    f.world.log.write("next record");
    // Records are appended with CRLF endings straight after what the clear left.
    QCOMPARE(f.world.logBytes(), logAfter + "next record\r\n");
    QVERIFY(f.window->isVisible());
}

void tst_Options::clearLogTwice()
{
    OptionsFixture f;
    QVERIFY(f.world.log.open(f.world.logPath(), ActivityLog::OpenMode::Append));
    f.world.log.write("old record");
    f.window->setUserName("Bexo");
    f.window->Form_Load();
    f.world.dialogs.queueAnswer(MessageAnswer::Yes);
    f.button("ClearLog")->click();
    // A later clock time for the second clear. The expected bytes carry only this time, so the
    // second clear replaces the first clear's record instead of adding to it.
    f.world.clock.time = "10:05:00";
    f.world.dialogs.queueAnswer(MessageAnswer::Yes);
    f.button("ClearLog")->click();
    QCOMPARE(f.world.logBytes(),
             QByteArray("Bexo Cleared The Log File On 12/12/2026 At 10:05:00.\r\n\r\n"));
}

void tst_Options::clearLogThatCannotBeEmptied()
{
    OptionsFixture f;
    // A folder where the log should be: it can be neither emptied nor opened.
    QVERIFY(QDir().mkpath(f.world.logPath()));
    f.world.dialogs.queueAnswer(MessageAnswer::Yes);
    f.window->Form_Load();
    QVERIFY(f.showActive());
    QTest::mouseClick(f.button("ClearLog"), Qt::LeftButton);

    const auto shown = f.world.dialogs.messages();
    QCOMPARE(shown.size(), 2);
    // The outcome message reports the failure, and the folder is left in place.
    QCOMPARE(shown[1].text, QStringLiteral("The Log File Was *NOT* Cleared"));
    QVERIFY(QFileInfo(f.world.logPath()).isDir());
    QTRY_COMPARE(focusName(), QStringLiteral("OK"));
    QVERIFY(f.window->isVisible());
}

// Supplies main with a QApplication, which the widget tests need. The moc include is needed
// because tst_Options is declared with Q_OBJECT inside this .cpp.
QTEST_MAIN(tst_Options)
#include "tst_options.moc"
