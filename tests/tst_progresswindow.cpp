/*
 * Exercises a ProgressWindow opened on a history database and two settings files in a temporary
 * folder, with a fake platform that supplies the clock, message dialogs, save dialog and print
 * dialog. Most tests build a WindowFixture. They write the history, and sometimes the practice
 * program's settings, before open(), because the window reads them when it is built. They then
 * pick entries in combo boxes by their visible text and check models, accessible text, files on
 * disk and the dialogs' recorded calls. Scripted dialog answers must be queued before the action
 * that asks for them is triggered. Several tests change files while the window is open, to check
 * that the window reloads by itself.
 */
#include "history/HistoryReader.h"
#include "progress/DisplayText.h"
#include "progress/FactGridModel.h"
#include "progress/FluencyText.h"
#include "progress/Period.h"
#include "progress/ProgressWindow.h"
#include "progress/TrendChart.h"
#include "settings/ChildPreferences.h"
#include "settings/SettingsStore.h"

#include "support/HistoryFixture.h"
#include "support/ProgressFakes.h"
#include "support/SampleHistory.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetHelpers.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXYSeries>

#include <limits>

// These declarations let QTest::addColumn, QFETCH and the QVariant-based model roles carry
// FactState and Period values in the data-driven tests.
Q_DECLARE_METATYPE(FactState)
Q_DECLARE_METATYPE(Period)

namespace {

// A progress window over a history file, a settings file and fakes in a temporary folder.
struct WindowFixture
{
    // Sends the scripted print dialog's output into the temporary folder, where exportPdfAndPrint
    // counts its pages.
    WindowFixture() { printDialog.outputFile = file(QStringLiteral("printed.pdf")); }
    // The destructor body runs before any member is destroyed, so the window goes away while the
    // fakes and the temporary folder it was built on still exist.
    ~WindowFixture() { delete window; }

    // Gives an absolute path under the temporary folder; the name may include subfolders, such as
    // "config/…".
    QString file(const QString &name) const { return folder.filePath(name); }
    // Follows historyFolder, so a test that changes historyFolder before open() moves the place
    // the window watches.
    QString historyPath() const { return file(historyFolder + QStringLiteral("/history.sqlite")); }

    void writeSample()
    {
        // mkpath also creates every missing parent, which matters for deep folders such as the one
        // in appearsWhenFirstRecorded.
        QDir(folder.path()).mkpath(historyFolder);
        // The HistoryFixture only lives for this block, so the sample is written through a
        // connection that is gone before the window opens.
        HistoryFixture fixture(historyPath());
        SampleHistory::write(fixture);
    }

    ProgressWindow *open()
    {
        // Deleting first lets a test call open() again to get a fresh window that rereads the
        // history and both settings files; on the first call window is null and the delete does
        // nothing.
        delete window;
        window = new ProgressWindow(platform, historyPath());
        return window;
    }

    // Searches every descendant of the window by object name. A missing widget aborts the whole
    // run with qFatal rather than returning null, so callers dereference the result directly.
    template <typename T = QWidget> T *child(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no widget named %s", qPrintable(name));
        return found;
    }

    // Selects an entry by its shown text through setCurrentIndex. That emits currentIndexChanged
    // but not activated, and picking the entry already current emits nothing at all.
    void choose(const QString &chooser, const QString &text)
    {
        auto *box = child<QComboBox>(chooser);
        const int index = box->findText(text);
        if (index < 0)
            qFatal("%s has no item %s", qPrintable(chooser), qPrintable(text));
        box->setCurrentIndex(index);
    }

    // Returns a combo box's entries in their listed order, for comparing against an expected
    // QStringList.
    QStringList items(const QString &chooser) const
    {
        QStringList texts;
        auto *box = child<QComboBox>(chooser);
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }

    // Reads the model directly, bypassing any delegate, and converts the role's value to text; the
    // default is the display role, and tests also ask for Qt::ToolTipRole.
    QString cell(const QString &view, int row, int column, int role = Qt::DisplayRole) const
    {
        const QAbstractItemModel *model = child<QTableView>(view)->model();
        return model->data(model->index(row, column), role).toString();
    }

    // The text a screen reader gets for a cell of a table view.
    QString accessibleCell(const QString &view, int row, int column) const
    {
        // The table's accessibility interface is queried the way a screen reader would reach it,
        // so this checks the text offered there and not only the model's display role.
        QAccessibleInterface *table =
            QAccessible::queryAccessibleInterface(child<QTableView>(view));
        // Placeholder strings rather than a null result make a failing QCOMPARE print what was
        // missing.
        if (!table || !table->tableInterface())
            return QStringLiteral("<no accessible table>");
        QAccessibleInterface *found = table->tableInterface()->cellAt(row, column);
        return found ? found->text(QAccessible::Name) : QStringLiteral("<no cell>");
    }

    bool showsPage(const QString &stack, const QString &page) const
    {
        // A stack counts as showing a page when its current widget carries that object name.
        return child<QStackedWidget>(stack)->currentWidget()->objectName() == page;
    }

    // Declared first because members are initialised in declaration order, and fake's paths below
    // are made with file(), which needs folder; QTemporaryDir removes the folder when the fixture
    // ends.
    QTemporaryDir folder;
    // Where the history is, under folder.
    QString historyFolder = QStringLiteral("data");
    // The practice program's settings are the ZizodAved.ini file; the messages checked below name
    // it, and timesTablesShowTheirWholeRange writes a multiplication level into it. The fake clock
    // starts at SampleHistory::now(), and tests move it through clock.time.
    FakeProgressPlatform fake{file(QStringLiteral("config/ZizodAvedProgress.ini")),
                              file(QStringLiteral("config/ZizodAved.ini")), SampleHistory::now()};
    // These references bind to members of fake, which is already built because it is declared
    // above them.
    ScriptedDialogs &dialogs = fake.dialogs;
    FakeWallClock &clock = fake.clock;
    ScriptedSaveDialog &saveDialog = fake.saveDialog;
    ScriptedPrintDialog &printDialog = fake.printDialog;
    ProgressPlatform &platform = fake.platform;
    // Stays null until open(); the fixture owns it and deletes it in open() and in the destructor.
    ProgressWindow *window = nullptr;
};

// Pages in a PDF file: its page objects, not the page tree's /Pages node.
int pdfPages(const QString &path)
{
    QFile file(path);
    // Returns -1 for a file that cannot be opened or does not start with the PDF header, so a
    // missing export fails the callers' "pages >= 1" checks.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-"))
        return -1;
    // The lookahead rejects a letter after "/Page", so "/Type /Pages" for the page tree is not
    // counted, while "\s*" accepts "/Type/Page" with no space; being static, the pattern is
    // compiled only once.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    // Latin-1 turns each byte into exactly one character, so binary streams in the file cannot
    // break the decoding before matching.
    return int(QString::fromLatin1(bytes).count(page));
}

} // namespace

// The progress window over fixture histories: what each view shows, the remembered choices,
// the exports, printing, the live refresh and the keyboard.
class tst_ProgressWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void noHistory_data();
    void noHistory();
    void childrenAndPeriods();
    void remembersChoices();
    void readAloudForEachChild();
    void readAloudThatCannotBeSaved();
    void weakFactsFirstForEachChild();
    void weakFactsFirstThatCannotBeSaved_data();
    void weakFactsFirstThatCannotBeSaved();
    void testsTable();
    void impossibleValuesAreNoted();
    void factGrid_data();
    void factGrid();
    void factGridOfThirtyTimesThirty();
    void timesTablesShowTheirWholeRange_data();
    void timesTablesShowTheirWholeRange();
    void emptyPeriod();
    void trendCharts();
    void trendPointsOffTheEdge_data();
    void trendPointsOffTheEdge();
    void trendOfExtremeDates();
    void exportCsv_data();
    void exportCsv();
    void exportNameOfALongName_data();
    void exportNameOfALongName();
    void exportPdfAndPrint();
    void liveRefresh();
    void appearsWhenFirstRecorded_data();
    void appearsWhenFirstRecorded();
    void keyboard();
};

void tst_ProgressWindow::initTestCase()
{
    // Fixes the time zone before any test formats a date, because the expected texts, such as the
    // "+01:00" offsets in the CSV checks and the 17:00 start times, depend on it.
    qputenv("TZ", "Europe/Berlin");
    // With test mode on, QStandardPaths returns test-only locations, so nothing reads or writes
    // the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ProgressWindow::cleanup()
{
    // QTest calls cleanup after every test function, so each test must have closed or deleted the
    // windows it opened before it returns.
    verifyNoWindowsLeft();
}

void tst_ProgressWindow::noHistory_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    // Each row pairs the history file's contents with text the message page must contain; an empty
    // array means no file is written at all.
    QTest::newRow("no file") << QByteArray() << "No answers recorded yet.";
    QTest::newRow("not a database") << QByteArray("hello\r\n") << "cannot be read";
    // "schema" is a marker rather than file contents: noHistory answers it by building a
    // HistoryFixture and adding no test.
    QTest::newRow("schema without tests") << QByteArray("schema") << "No answers recorded yet.";
}

void tst_ProgressWindow::noHistory()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    WindowFixture f;
    // The data folder always exists here, so only the file's presence and its contents differ
    // between rows.
    QDir(f.folder.path()).mkpath(QStringLiteral("data"));
    if (contents == "schema") {
        // The fixture is built and dropped at once, leaving whatever its constructor creates and
        // no tests.
        HistoryFixture fixture(f.historyPath());
    } else if (!contents.isEmpty()) {
        QFile file(f.historyPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Raw bytes give a file that exists but is not a database, which must produce the "cannot
        // be read" message instead of the empty one.
        file.write(contents);
    }
    f.open()->show();
    QVERIFY(f.showsPage(QStringLiteral("pages"), QStringLiteral("messagePage")));
    const QString shown = f.child<QLabel>(QStringLiteral("historyMessage"))->text();
    QVERIFY2(shown.contains(message), qPrintable(shown));
    // With no content, none of the export or print actions may be enabled.
    for (const char *action :
         {"actionExportTestsCsv", "actionExportAnswersCsv", "actionExportPdf", "actionPrint"})
        QVERIFY2(!f.child<QAction>(QLatin1String(action))->isEnabled(), action);
    f.window->close();
}

void tst_ProgressWindow::childrenAndPeriods()
{
    WindowFixture f;
    f.writeSample();
    f.open();
    QVERIFY(f.showsPage(QStringLiteral("pages"), QStringLiteral("contentPage")));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Bexo's Math Progress"));
    // The child with an empty key is listed as "(no name)"; it is first, and currentChildKey() is
    // an empty QString while it is chosen.
    QCOMPARE(f.items(QStringLiteral("childChooser")), (QStringList{"(no name)", "Alex", "ROBIN"}));
    QCOMPARE(f.items(QStringLiteral("periodChooser")),
             (QStringList{"Last 7 days", "Last 30 days", "All"}));
    // The first time: the first child and the last 30 days.
    QCOMPARE(f.window->currentPeriod(), Period::Last30Days);
    QCOMPARE(f.window->currentChildKey(), QString());

    // Each case chooses a child and then a period, and the progress object's counts and the tests
    // table's row count must agree. For ROBIN, narrowing All (3 tests, 6 answers) to the last 30
    // days leaves 2 and 5, so the test that dropped out held one answer.
    const struct
    {
        const char *child;
        const char *period;
        int tests;
        int answers;
    } cases[] = {{"ROBIN", "All", 3, 6},
                 {"ROBIN", "Last 30 days", 2, 5},
                 {"ROBIN", "Last 7 days", 2, 5},
                 {"Alex", "Last 7 days", 1, 2},
                 {"(no name)", "Last 7 days", 1, 1}};
    for (const auto &c : cases) {
        f.choose(QStringLiteral("childChooser"), QLatin1String(c.child));
        f.choose(QStringLiteral("periodChooser"), QLatin1String(c.period));
        const QString label = QStringLiteral("%1, %2").arg(c.child, c.period);
        QVERIFY2(f.window->progress().tests().size() == c.tests, qPrintable(label));
        QVERIFY2(f.window->progress().answers().size() == c.answers, qPrintable(label));
        QVERIFY2(f.child<QTableView>(QStringLiteral("testsTable"))->model()->rowCount() == c.tests,
                 qPrintable(label));
    }
    // Two days on, the test of day 5 has left the last 7 days.
    f.clock.time = SampleHistory::now().addDays(2);
    // The last case already left "(no name)" chosen, so this choose emits nothing; it is the
    // explicit refresh() that applies the moved clock.
    f.choose(QStringLiteral("childChooser"), QStringLiteral("(no name)"));
    f.window->refresh();
    QCOMPARE(f.window->progress().tests().size(), 0);
}

void tst_ProgressWindow::readAloudForEachChild()
{
    WindowFixture f;
    f.writeSample();
    // Robin's choice was made earlier, under another spelling of the name.
    SettingsStore practice(f.platform.practiceSettingsPath);
    // Stored under " robin", with a leading space and lower case, while the chooser shows "ROBIN";
    // the checks below expect the window to find this choice for ROBIN anyway.
    QVERIFY(ChildPreferences(practice).setReadAloud(QStringLiteral(" robin"), true));
    f.open()->show();
    auto *readAloud = f.child<QCheckBox>(QStringLiteral("readAloudCheck"));
    // The "&l" makes Alt+L the check box's mnemonic, which the keyboard part below uses.
    QCOMPARE(readAloud->text(), QStringLiteral("Read each problem a&loud"));

    // Switching the child makes the window show that child's stored choice, and the lambda returns
    // what the box then shows.
    const auto checkedFor = [&](const char *child) {
        f.choose(QStringLiteral("childChooser"), QLatin1String(child));
        return readAloud->isChecked();
    };
    QVERIFY(checkedFor("ROBIN"));
    QVERIFY(!checkedFor("Alex"));
    QVERIFY(!checkedFor("(no name)"));

    // The parent's click is kept for that child alone, where the practice program reads it.
    f.choose(QStringLiteral("childChooser"), QStringLiteral("Alex"));
    // A real mouse click, four pixels in from the left at half height, tests the path a user's
    // click takes; the click() call further down takes the programmatic path.
    QTest::mouseClick(readAloud, Qt::LeftButton, {}, QPoint(4, readAloud->height() / 2));
    QVERIFY(readAloud->isChecked());
    QVERIFY(ChildPreferences(practice).readAloud(QStringLiteral("Alex")));
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    readAloud->click();
    // Turning Robin's box off is stored for Robin alone: Alex stays on, and the unnamed child,
    // never set, stays off.
    QVERIFY(!ChildPreferences(practice).readAloud(QStringLiteral("Robin")));
    QVERIFY(ChildPreferences(practice).readAloud(QStringLiteral("alex")));
    QVERIFY(!ChildPreferences(practice).readAloud(QString()));
    QVERIFY(f.dialogs.messages().isEmpty());

    // From the keyboard too.
    f.window->activateWindow();
    // Keyboard shortcuts only reach the active window, so the test waits for activation before
    // pressing Alt+L.
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QTest::keyClick(f.window, Qt::Key_L, Qt::AltModifier);
    // The box is clicked as a button is, a moment after the key.
    QTRY_VERIFY(ChildPreferences(practice).readAloud(QStringLiteral("Robin")));
    QVERIFY(readAloud->isChecked());

    // Chosen elsewhere meanwhile (another copy of the program): read afresh.
    QVERIFY(ChildPreferences(practice).setReadAloud(QString(), true));
    QVERIFY(checkedFor("(no name)"));
}

void tst_ProgressWindow::readAloudThatCannotBeSaved()
{
    WindowFixture f;
    f.writeSample();
    // A folder where the practice program's settings file should be.
    QVERIFY(QDir().mkpath(f.platform.practiceSettingsPath));
    f.open()->show();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("Alex"));
    auto *readAloud = f.child<QCheckBox>(QStringLiteral("readAloudCheck"));
    readAloud->click();
    // After the failed save the box must fall back to unchecked, matching what the practice
    // program will read, and exactly one message must name the child and the file.
    QVERIFY(!readAloud->isChecked());
    const auto messages = f.dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.startsWith("The choice for Alex could not be saved.") &&
                 messages[0].text.contains(QStringLiteral("ZizodAved.ini")),
             qPrintable(messages[0].text));
}

void tst_ProgressWindow::weakFactsFirstForEachChild()
{
    WindowFixture f;
    f.writeSample();
    // Robin's choice was made earlier, under another spelling of the name, beside another
    // child's choice to hear the problems.
    SettingsStore practice(f.platform.practiceSettingsPath);
    // The trailing space and the capitalisation differ from the chooser's "ROBIN", just as the
    // leading space did in the read-aloud test.
    QVERIFY(ChildPreferences(practice).setWeakFactsFirst(QStringLiteral("Robin "), true));
    QVERIFY(ChildPreferences(practice).setReadAloud(QStringLiteral("Alex"), true));
    f.open()->show();
    auto *plan = f.child<QComboBox>(QStringLiteral("practicePlanChooser"));
    // The plan chooser holds exactly two entries: index 0 is drawing every fact at random, index 1
    // is weak facts first.
    QCOMPARE(f.items(QStringLiteral("practicePlanChooser")),
             (QStringList{"Every fact at random (as set in Setup)", "Weak facts first"}));
    QCOMPARE(f.child<QLabel>(QStringLiteral("practicePlanLabel"))->text(),
             QStringLiteral("Pract&ice:"));
    QCOMPARE(plan->accessibleName(), QStringLiteral("Practice"));

    const auto shownFor = [&](const char *child) {
        f.choose(QStringLiteral("childChooser"), QLatin1String(child));
        return plan->currentText();
    };
    QCOMPARE(shownFor("ROBIN"), QStringLiteral("Weak facts first"));
    QCOMPARE(shownFor("Alex"), QStringLiteral("Every fact at random (as set in Setup)"));
    QCOMPARE(shownFor("(no name)"), QStringLiteral("Every fact at random (as set in Setup)"));

    // The parent's choice, from the keyboard: Alt+I reaches the chooser and Down picks the next
    // entry. It is kept for that child alone, where the practice program reads it, and leaves
    // the child's other choice as it was.
    f.choose(QStringLiteral("childChooser"), QStringLiteral("Alex"));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QTest::keyClick(f.window, Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(plan->hasFocus());
    // From index 0, Down selects index 1, "Weak facts first", and that is saved at once.
    QTest::keyClick(plan, Qt::Key_Down);
    QCOMPARE(plan->currentText(), QStringLiteral("Weak facts first"));
    QVERIFY(ChildPreferences(practice).weakFactsFirst(QStringLiteral("alex")));
    // Alex's read-aloud choice, stored before the window opened, must survive saving his plan into
    // the same file.
    QVERIFY(ChildPreferences(practice).readAloud(QStringLiteral("alex")));
    QVERIFY(ChildPreferences(practice).weakFactsFirst(QStringLiteral("robin")));
    QVERIFY(!ChildPreferences(practice).weakFactsFirst(QString()));

    // Back to drawing at random for Robin; Alex keeps the plan.
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    // The plan chooser still has focus, because choose() only changed the child chooser's index;
    // Up therefore goes back from index 1 to index 0 for Robin.
    QTest::keyClick(plan, Qt::Key_Up);
    QCOMPARE(plan->currentText(), QStringLiteral("Every fact at random (as set in Setup)"));
    QVERIFY(!ChildPreferences(practice).weakFactsFirst(QStringLiteral("Robin")));
    QVERIFY(ChildPreferences(practice).weakFactsFirst(QStringLiteral("Alex")));
    QVERIFY(f.dialogs.messages().isEmpty());

    // Showing a child's choice saves nothing: the file stays as the parent's choices left it.
    const QByteArray saved = [&] {
        QFile file(f.platform.practiceSettingsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!saved.isEmpty());
    for (const char *child : {"Alex", "(no name)", "ROBIN"})
        shownFor(child);
    QFile file(f.platform.practiceSettingsPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);

    // Chosen elsewhere meanwhile (another copy of the program): read afresh.
    QVERIFY(ChildPreferences(practice).setWeakFactsFirst(QString(), true));
    QCOMPARE(shownFor("(no name)"), QStringLiteral("Weak facts first"));
}

void tst_ProgressWindow::weakFactsFirstThatCannotBeSaved_data()
{
    QTest::addColumn<bool>("storedOn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("messages");

    // The file cannot be written: a folder stands where it should be, or it may only be read.
    // A change fails and says why once; choosing again, in the list, what the file already says
    // changes nothing and says nothing. (Return picks the entry on show from the open list.)
    QTest::newRow("on, into a folder") << false << int(Qt::Key_Down) << 1;
    QTest::newRow("off again, into a folder") << false << int(Qt::Key_Return) << 0;
    QTest::newRow("off, read-only file") << true << int(Qt::Key_Up) << 1;
    QTest::newRow("on again, read-only file") << true << int(Qt::Key_Return) << 0;
}

void tst_ProgressWindow::weakFactsFirstThatCannotBeSaved()
{
    QFETCH(bool, storedOn);
    QFETCH(int, key);
    QFETCH(int, messages);

    WindowFixture f;
    f.writeSample();
    if (storedOn) {
        SettingsStore practice(f.platform.practiceSettingsPath);
        QVERIFY(ChildPreferences(practice).setWeakFactsFirst(QStringLiteral("Alex"), true));
        // The file keeps Alex's "on" but is left readable by its owner only, so the window can
        // still read it but cannot save to it.
        QVERIFY(QFile::setPermissions(f.platform.practiceSettingsPath, QFile::ReadOwner));
    } else {
        QVERIFY(QDir().mkpath(f.platform.practiceSettingsPath));
    }
    f.open()->show();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("Alex"));
    auto *plan = f.child<QComboBox>(QStringLiteral("practicePlanChooser"));
    // Before any key is pressed, the chooser reflects the stored value: index 1 when stored on, 0
    // otherwise.
    QCOMPARE(plan->currentIndex(), storedOn ? 1 : 0);
    // activated fires on every user pick, even of the entry already shown, so it shows that the
    // window's handler was reached in every row.
    QSignalSpy chosen(plan, &QComboBox::activated);
    if (key == Qt::Key_Return) {
        plan->showPopup();
        QTRY_VERIFY(plan->view()->isVisible());
        // Return has to go to the open list's view, not to the combo box, to pick the highlighted
        // entry; the waits on either side let the popup open and close.
        QTest::keyClick(plan->view(), Qt::Key_Return);
        QTRY_VERIFY(!plan->view()->isVisible());
    } else {
        QTest::keyClick(plan, Qt::Key(key));
    }
    // Each row must give exactly one activation, so the rows with no message really did reach the
    // handler and chose to say nothing.
    QCOMPARE(chosen.count(), 1);
    // Whatever happened, the chooser shows what the practice program will do.
    QCOMPARE(plan->currentIndex(), storedOn ? 1 : 0);
    const auto shown = f.dialogs.messages();
    QCOMPARE(shown.size(), messages);
    if (messages > 0)
        QVERIFY2(shown[0].text.startsWith("The choice for Alex could not be saved.") &&
                     shown[0].text.contains(QStringLiteral("ZizodAved.ini")),
                 qPrintable(shown[0].text));
    f.window->close();
}

void tst_ProgressWindow::remembersChoices()
{
    WindowFixture f;
    f.writeSample();
    f.open()->show();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("Last 7 days"));
    // Tab index 2 and the 800 by 600 size are chosen so that each differs from what a fresh window
    // would otherwise show.
    f.child<QTabWidget>(QStringLiteral("views"))->setCurrentIndex(2);
    f.window->resize(800, 600);
    // Closing is where the choices are expected in the settings file, as the QSettings reads just
    // below check.
    f.window->close();

    QSettings settings(f.platform.settingsPath, QSettings::IniFormat);
    // The child is stored by its lower-case key, "robin", not by the shown "ROBIN", and the period
    // by a fixed word rather than its title.
    QCOMPARE(settings.value(QStringLiteral("Choices/Child")).toString(), QStringLiteral("robin"));
    QCOMPARE(settings.value(QStringLiteral("Choices/Period")).toString(),
             QStringLiteral("last7days"));

    // A fresh window, which rereads the settings file, must come back to the same child, period,
    // tab and size.
    f.open();
    QCOMPARE(f.child<QComboBox>(QStringLiteral("childChooser"))->currentText(),
             QStringLiteral("ROBIN"));
    QCOMPARE(f.window->currentPeriod(), Period::Last7Days);
    QCOMPARE(f.child<QTabWidget>(QStringLiteral("views"))->currentIndex(), 2);
    QCOMPARE(f.window->size(), QSize(800, 600));
    QCOMPARE(f.window->progress().tests().size(), 2);
}

void tst_ProgressWindow::testsTable()
{
    WindowFixture f;
    f.writeSample();
    f.open();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("All"));
    auto *table = f.child<QTableView>(QStringLiteral("testsTable"));
    // Sorting must be switched on, because the sortByColumn calls below rely on the view's
    // sorting.
    QVERIFY(table->isSortingEnabled());
    const QAbstractItemModel *model = table->model();
    QCOMPARE(model->columnCount(), 9);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Practice"));
    QCOMPARE(model->headerData(8, Qt::Horizontal).toString(),
             QStringLiteral("Median seconds per answer"));

    // Newest first: the unfinished addition test of day 1.
    const QString t = QStringLiteral("testsTable");
    // The row shown first is the unfinished test, with an empty practice cell and "not finished"
    // in column 7.
    const QStringList newest{"2026-12-09 17:00", "Addition",     "",   "2 of 20", "1", "1",
                             "50.0 %",           "not finished", "3.5"};
    for (int column = 0; column < newest.size(); ++column) {
        QCOMPARE(f.cell(t, 0, column), newest[column]);
        // The accessible cell text must equal the shown text, so a screen reader hears the same
        // values a sighted user sees.
        QCOMPARE(f.accessibleCell(t, 0, column), newest[column]);
    }
    QCOMPARE(f.cell(t, 1, 6), QStringLiteral("66.7 %"));
    QCOMPARE(f.cell(t, 1, 7), QStringLiteral("15 Second(s)."));
    QCOMPARE(f.cell(t, 2, 0), QStringLiteral("2026-10-31 17:00"));

    // Only the test whose problems came from the review plan is marked, with a word of why.
    const QStringList practice{"", "Weak facts first", ""};
    for (int row = 0; row < practice.size(); ++row) {
        QCOMPARE(f.cell(t, row, 2), practice[row]);
        QCOMPARE(f.accessibleCell(t, row, 2), practice[row]);
        QCOMPARE(f.cell(t, row, 0, Qt::ToolTipRole).contains(QStringLiteral("Weak facts first:")),
                 !practice[row].isEmpty());
    }

    // Sorting goes by the value, not the text: "100.0 %" sorts above "50.0 %".
    table->sortByColumn(6, Qt::AscendingOrder);
    QCOMPARE(f.cell(t, 0, 6), QStringLiteral("50.0 %"));
    QCOMPARE(f.cell(t, 1, 6), QStringLiteral("66.7 %"));
    QCOMPARE(f.cell(t, 2, 6), QStringLiteral("100.0 %"));
    // Sorting descending by duration puts "15 Second(s)." first and "not finished" last, so an
    // unfinished test sorts below any time.
    table->sortByColumn(7, Qt::DescendingOrder);
    QCOMPARE(f.cell(t, 0, 7), QStringLiteral("15 Second(s)."));
    QCOMPARE(f.cell(t, 2, 7), QStringLiteral("not finished"));
    // Descending on column 2 puts the one non-empty cell on top and carries the rest of its row
    // with it, including its start time in column 0.
    table->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(f.cell(t, 0, 2), QStringLiteral("Weak facts first"));
    QCOMPARE(f.cell(t, 0, 0), QStringLiteral("2026-12-08 17:00"));
}

void tst_ProgressWindow::factGrid_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<FactState>("state");
    QTest::addColumn<QString>("description");

    // The times tables' grid spans 0 to the level the settings allow (12 while none is saved),
    // so a row is a number and a column is a number.
    QTest::newRow("7 X 8 fluent") << "Multiplication" << 7 << 8 << FactState::Fluent
                                  << "7 × 8: fluent, last 3 tries: right 2.1 s, right 1.8 s, "
                                     "right 2.5 s";
    QTest::newRow("3 X 4 needs practice") << "Multiplication" << 3 << 4 << FactState::NeedsPractice
                                          << "3 × 4: needs practice, last 1 try: wrong 4.0 s";
    QTest::newRow("3 X 8 not met")
        << "Multiplication" << 3 << 8 << FactState::NotYetMet << "3 × 8: not yet met";
    QTest::newRow("7 X 4 not met")
        << "Multiplication" << 7 << 4 << FactState::NotYetMet << "7 × 4: not yet met";
    // In the addition grid, cell (0, 0) is 2 + 2 and (0, 1) is 2 + 3, so there rows and columns
    // are positions rather than the operands themselves.
    QTest::newRow("2 + 2 learning") << "Addition" << 0 << 0 << FactState::Learning
                                    << "2 + 2: learning, last 1 try: right 1.0 s";
    QTest::newRow("2 + 3 needs practice") << "Addition" << 0 << 1 << FactState::NeedsPractice
                                          << "2 + 3: needs practice, last 1 try: wrong 6.0 s";
}

void tst_ProgressWindow::factGrid()
{
    QFETCH(QString, mode);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(FactState, state);
    QFETCH(QString, description);

    WindowFixture f;
    f.writeSample();
    f.open();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("All"));
    QCOMPARE(f.items(QStringLiteral("factModeChooser")),
             (QStringList{"Addition", "Multiplication"}));
    f.choose(QStringLiteral("factModeChooser"), mode);
    QVERIFY(f.showsPage(QStringLiteral("factsStack"), QStringLiteral("factGrid")));

    const QString g = QStringLiteral("factGrid");
    const QAbstractItemModel *model = f.child<QTableView>(g)->model();
    const QModelIndex index = model->index(row, column);
    // The state is read through the model's own StateRole as an int, so it can be compared with
    // the expected enum value.
    QCOMPARE(model->data(index, FactGridModel::StateRole).toInt(), int(state));
    // The colour, the symbol and the words all say the state.
    QCOMPARE(model->data(index, Qt::BackgroundRole).value<QColor>(),
             QColor(DisplayText::stateColour(state)));
    QCOMPARE(f.cell(g, row, column), FluencyText::symbol(state));
    QCOMPARE(f.accessibleCell(g, row, column), description);
    QVERIFY(!f.cell(g, row, column, Qt::ToolTipRole).isEmpty());
    // Any fact that has been tried must show a date from the sample history in its tooltip; a fact
    // not yet met only needs a non-empty tooltip.
    if (state != FactState::NotYetMet)
        QVERIFY(f.cell(g, row, column, Qt::ToolTipRole).contains(QStringLiteral("2026-12-")));

    // The four states have four different colours and symbols, and the legend names each.
    QSet<QString> colours;
    QSet<QString> symbols;
    for (FactState each :
         {FactState::Fluent, FactState::Learning, FactState::NeedsPractice, FactState::NotYetMet}) {
        colours.insert(DisplayText::stateColour(each));
        symbols.insert(FluencyText::symbol(each));
    }
    QCOMPARE(colours.size(), 4);
    QCOMPARE(symbols.size(), 4);
    QVERIFY(f.child<QLabel>(QStringLiteral("legendNeedsPractice"))
                ->text()
                .contains(QStringLiteral("Needs practice: wrong in the last try")));
}

void tst_ProgressWindow::factGridOfThirtyTimesThirty()
{
    WindowFixture f;
    QDir(f.folder.path()).mkpath(QStringLiteral("data"));
    {
        HistoryFixture fixture(f.historyPath());
        fixture.begin();
        QList<HistoryFixture::Answer> answers;
        // 0 to 30 in both operands gives 31 × 31 = 961 answers, all typed correctly with 2000 ms
        // each, spaced 1000 ms apart from day 1.
        for (int a = 0; a <= 30; ++a) {
            for (int b = 0; b <= 30; ++b) {
                answers.append(HistoryFixture::answer(
                    QString::number(a), QStringLiteral("X"), QString::number(b), a * b,
                    QString::number(a * b), 2000, SampleHistory::day(1) + answers.size() * 1000));
            }
        }
        fixture.addFinishedTest(QStringLiteral("Kim"), QStringLiteral("Multiplication"),
                                SampleHistory::day(1), answers);
        fixture.commit();
    }
    // A 640 by 480 window is far too small for 31 columns of at least 30 pixels, so the grid has
    // to scroll.
    f.open()->resize(640, 480);
    f.window->show();
    // Tab index 2 holds the fact grid, which must be visible for its column widths and scroll bars
    // to be laid out.
    f.child<QTabWidget>(QStringLiteral("views"))->setCurrentIndex(2);
    auto *grid = f.child<QTableView>(QStringLiteral("factGrid"));
    // With level 30 shown, the rows and columns run 0 to 30, which makes 31 of each.
    QCOMPARE(grid->model()->rowCount(), 31);
    QCOMPARE(grid->model()->columnCount(), 31);
    // Cells keep a readable size and the grid scrolls rather than squeezing them.
    QVERIFY(grid->columnWidth(30) >= 30);
    QVERIFY(grid->rowHeight(30) >= 30);
    // The scroll bar ranges are only set once layout has run, so QTRY keeps processing events
    // until they appear.
    QTRY_VERIFY(grid->horizontalScrollBar()->maximum() > 0);
    QTRY_VERIFY(grid->verticalScrollBar()->maximum() > 0);
    // A single right try of 2000 ms counts as "learning" and is read back as 2.0 s.
    QCOMPARE(f.accessibleCell(QStringLiteral("factGrid"), 30, 29),
             QStringLiteral("30 × 29: learning, last 1 try: right 2.0 s"));
    f.window->close();
}

void tst_ProgressWindow::timesTablesShowTheirWholeRange_data()
{
    QTest::addColumn<QString>("settings"); // the practice program's settings file, if any
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("columns");

    // upTo(last) returns every number from 0 to last inclusive, so upTo(12) holds 13 numbers.
    const auto upTo = [](int last) {
        QList<int> numbers;
        for (int number = 0; number <= last; ++number)
            numbers.append(number);
        return numbers;
    };
    QTest::newRow("no settings saved: up to 12") << QString() << upTo(12) << upTo(12);
    QTest::newRow("up to 10") << "[setup]\nMultiplicationLevel=10\n" << upTo(10) << upTo(10);
    // Facts met beyond a level lowered since stay in the grid.
    QTest::newRow("up to 5, with 7 X 8 met before")
        << "[setup]\nMultiplicationLevel=5\n"
        << upTo(5) + QList<int>{7} << upTo(5) + QList<int>{8};
    // A level of 500 is expected to be capped, giving 0 to 30, which is 31 rows and 31 columns.
    QTest::newRow("an edited level beyond 30: up to 30") << "[setup]\nMultiplicationLevel=500\n"
                                                         << upTo(30) << upTo(30);
}

void tst_ProgressWindow::timesTablesShowTheirWholeRange()
{
    QFETCH(QString, settings);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, columns);

    WindowFixture f;
    f.writeSample();
    // The practice program's settings file is written before open(), because the window reads the
    // level from it when it builds the grid.
    if (!settings.isEmpty()) {
        QDir(f.folder.path()).mkpath(QStringLiteral("config"));
        QFile file(f.file(QStringLiteral("config/ZizodAved.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings.toUtf8());
    }
    f.open();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("All"));
    f.choose(QStringLiteral("factModeChooser"), QStringLiteral("Multiplication"));
    const QAbstractItemModel *model = f.child<QTableView>(QStringLiteral("factGrid"))->model();
    QList<int> shownRows;
    for (int row = 0; row < model->rowCount(); ++row)
        shownRows.append(model->headerData(row, Qt::Vertical).toInt());
    QList<int> shownColumns;
    for (int column = 0; column < model->columnCount(); ++column)
        shownColumns.append(model->headerData(column, Qt::Horizontal).toInt());
    QCOMPARE(shownRows, rows);
    QCOMPARE(shownColumns, columns);
    // A fact never tried is a cell of its own, "not yet met"; the two met keep their states.
    int notMet = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const auto state =
                FactState(model->data(model->index(row, column), FactGridModel::StateRole).toInt());
            notMet += state == FactState::NotYetMet ? 1 : 0;
        }
    }
    // Every cell except the two met facts, 3 × 4 and 7 × 8, is "not yet met". For the level-5 row
    // the grid is 7 by 7, which makes 49 cells and 47 not met.
    QCOMPARE(notMet, rows.size() * columns.size() - 2);
    QCOMPARE(f.accessibleCell(QStringLiteral("factGrid"), 0, 0),
             QStringLiteral("0 × 0: not yet met"));
}

void tst_ProgressWindow::emptyPeriod()
{
    WindowFixture f;
    f.writeSample();
    // Sixty days on, nobody has practised in the last 7 days.
    f.clock.time = SampleHistory::now().addDays(60);
    f.open();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("Last 7 days"));
    // All three views switch to their own empty page, rather than leaving an empty table or chart
    // on screen.
    QVERIFY(f.showsPage(QStringLiteral("testsStack"), QStringLiteral("testsEmptyPage")));
    QVERIFY(f.showsPage(QStringLiteral("trendsStack"), QStringLiteral("trendsEmptyPage")));
    QVERIFY(f.showsPage(QStringLiteral("factsStack"), QStringLiteral("factsEmptyPage")));
    QCOMPARE(f.child<QLabel>(QStringLiteral("trendsEmptyText"))->text(),
             QStringLiteral("No tests in this period."));
    // No chart widget is left behind, and the mode chooser is disabled while there are no facts to
    // choose from.
    QVERIFY(f.window->findChildren<TrendChart *>().isEmpty());
    QVERIFY(!f.child<QComboBox>(QStringLiteral("factModeChooser"))->isEnabled());

    // Back to all of it: the views fill again.
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("All"));
    // Going back to All must bring back both the trends scroll page and the tests table.
    QVERIFY(f.showsPage(QStringLiteral("trendsStack"), QStringLiteral("trendsScroll")));
    QVERIFY(f.showsPage(QStringLiteral("testsStack"), QStringLiteral("testsTable")));
}

void tst_ProgressWindow::trendCharts()
{
    WindowFixture f;
    f.writeSample();
    f.open();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("All"));
    const QList<TrendChart *> charts = f.window->findChildren<TrendChart *>();
    // ROBIN has practised two modes, so there is one chart each, ordered Addition and then
    // Multiplication.
    QCOMPARE(charts.size(), 2);
    QCOMPARE(charts[0]->chart()->title(), QStringLiteral("Addition"));
    QCOMPARE(charts[1]->chart()->title(), QStringLiteral("Multiplication"));
    // A point per test on each line, dated on the time axis.
    const QList<QAbstractSeries *> series = charts[1]->chart()->series();
    QCOMPARE(series.size(), 2);
    const auto *percent = qobject_cast<QXYSeries *>(series[0]);
    QVERIFY(percent && percent->pointsVisible());
    // Points carry milliseconds since the epoch on x and a percentage on y; 200/3 is the same 66.7
    // % the tests table shows.
    QCOMPARE(percent->points(),
             (QList<QPointF>{QPointF(double(SampleHistory::day(40)), 100.0),
                             QPointF(double(SampleHistory::day(2)), 200.0 / 3.0)}));
    // Both charts share one time axis, from the first test to now with a margin either side, so
    // they line up.
    const auto timeAxis = [](TrendChart *chart) {
        // Each chart's first horizontal axis is taken to be its time axis; the cast yields null if
        // it is not a QDateTimeAxis.
        return qobject_cast<QDateTimeAxis *>(chart->chart()->axes(Qt::Horizontal).constFirst());
    };
    QVERIFY(timeAxis(charts[0]) && timeAxis(charts[1]));
    QCOMPARE(timeAxis(charts[0])->min(), timeAxis(charts[1])->min());
    QCOMPARE(timeAxis(charts[0])->max(), timeAxis(charts[1])->max());
    QVERIFY(timeAxis(charts[0])->min() < QDateTime::fromMSecsSinceEpoch(SampleHistory::day(40)));
    QVERIFY(timeAxis(charts[0])->max() > SampleHistory::now());

    // Switching the child rebuilds the charts rather than piling them up.
    f.choose(QStringLiteral("childChooser"), QStringLiteral("Alex"));
    // QTRY keeps processing events until exactly one chart remains, the one for Alex's single
    // mode.
    QTRY_COMPARE(f.window->findChildren<TrendChart *>().size(), 1);
}

void tst_ProgressWindow::trendPointsOffTheEdge_data()
{
    QTest::addColumn<Period>("period");
    QTest::addColumn<QList<qint64>>("startsBeforeNow"); // of the tests, in ms

    // Times are in milliseconds, so an hour is 3 600 000 ms and a day 24 of those.
    const qint64 hour = 3600 * 1000;
    const qint64 day = 24 * hour;
    QTest::newRow("the first day, last 7 days") << Period::Last7Days << QList<qint64>{hour};
    QTest::newRow("the first day, all") << Period::All << QList<qint64>{2 * hour, hour};
    // A test started at the very moment of now puts its point right where the axis would otherwise
    // end.
    QTest::newRow("a test just now") << Period::Last30Days << QList<qint64>{0};
    QTest::newRow("ten days, all") << Period::All << QList<qint64>{10 * day, 3 * day, hour};
}

void tst_ProgressWindow::trendPointsOffTheEdge()
{
    QFETCH(Period, period);
    QFETCH(QList<qint64>, startsBeforeNow);

    WindowFixture f;
    QDir(f.folder.path()).mkpath(QStringLiteral("data"));
    {
        HistoryFixture writer(f.historyPath());
        for (qint64 before : startsBeforeNow) {
            // Each test starts the given number of milliseconds before the fake now, with one
            // right answer of 900 ms.
            const qint64 started = SampleHistory::now().toMSecsSinceEpoch() - before;
            writer.addFinishedTest(QStringLiteral("Robin"), QStringLiteral("Addition"), started,
                                   {HistoryFixture::answer(QStringLiteral("1"), QStringLiteral("+"),
                                                           QStringLiteral("1"), 2,
                                                           QStringLiteral("2"), 900, started)});
        }
    }
    f.open();
    // Periods::title gives the text the chooser lists, so the period is chosen just as a user
    // would choose it.
    f.choose(QStringLiteral("periodChooser"), Periods::title(period));
    const QList<TrendChart *> charts = f.window->findChildren<TrendChart *>();
    QCOMPARE(charts.size(), 1);
    const auto *time =
        qobject_cast<QDateTimeAxis *>(charts[0]->chart()->axes(Qt::Horizontal).constFirst());
    QVERIFY(time);
    const qint64 from = time->min().toMSecsSinceEpoch();
    const qint64 to = time->max().toMSecsSinceEpoch();
    // Every point stands clear of both edges, by at least a fiftieth of the axis.
    const auto *percent = qobject_cast<QXYSeries *>(charts[0]->chart()->series().constFirst());
    QCOMPARE(percent->points().size(), startsBeforeNow.size());
    for (const QPointF &point : percent->points()) {
        // Each point must be more than a fiftieth of the axis span from both ends; on a 50-hour
        // axis, that means over one hour from each edge.
        QVERIFY2(
            point.x() - from > (to - from) / 50.0 && to - point.x() > (to - from) / 50.0,
            qPrintable(QStringLiteral("%1 on %2 .. %3").arg(qint64(point.x())).arg(from).arg(to)));
    }
}

void tst_ProgressWindow::impossibleValuesAreNoted()
{
    WindowFixture f;
    f.writeSample();
    f.open();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("All"));
    // With a clean history, the note about left-out records stays hidden.
    QVERIFY(f.child<QLabel>(QStringLiteral("leftOutNote"))->isHidden());

    // A damaged file: a response time far below zero, then a right count beyond 32 bits too.
    HistoryFixture damage(f.historyPath());
    QVERIFY(damage.exec(QStringLiteral("UPDATE answers SET response_ms = -9223372036854775807 "
                                       "WHERE typed = '13'")));
    // open() builds a new window, which rereads the damaged file; the answer is left out while its
    // test is kept.
    f.open();
    QCOMPARE(f.child<QLabel>(QStringLiteral("leftOutNote"))->text(),
             QStringLiteral("Left out: 0 test(s) and 1 answer(s) with impossible values (a "
                            "damaged or hand-edited history)."));
    // 4294967298 is 2^32 + 2, so a count cut down to 32 bits would read as a believable 2 instead
    // of being left out.
    QVERIFY(damage.exec(QStringLiteral("UPDATE test_ends SET right_count = 4294967298 WHERE "
                                       "test_id = (SELECT id FROM tests WHERE started_ms = %1)")
                            .arg(SampleHistory::day(40))));
    f.open();
    const auto *note = f.child<QLabel>(QStringLiteral("leftOutNote"));
    QVERIFY(!note->isHidden());
    // The note counts what was dropped: one test, and two answers in all.
    QCOMPARE(note->text(), QStringLiteral("Left out: 1 test(s) and 2 answer(s) with impossible "
                                          "values (a damaged or hand-edited history)."));
    // Two tests left, and no impossible number in any cell.
    QCOMPARE(f.child<QTableView>(QStringLiteral("testsTable"))->model()->rowCount(), 2);
    // The numeric columns, 3 to 8, of the two remaining rows must never show a negative value.
    for (int row = 0; row < 2; ++row) {
        for (int column = 3; column < 9; ++column)
            QVERIFY2(!f.cell(QStringLiteral("testsTable"), row, column).startsWith(u'-'),
                     qPrintable(f.cell(QStringLiteral("testsTable"), row, column)));
    }
}

void tst_ProgressWindow::trendOfExtremeDates()
{
    // Dates no history the reader accepts can hold, as a chart might still be given them: the
    // axis stays in order, and its arithmetic never overflows (which the sanitizer build checks).
    const qint64 lowest = std::numeric_limits<qint64>::min();
    const qint64 highest = std::numeric_limits<qint64>::max();
    // The extreme values go straight into a Trend and a TrendChart with no window involved,
    // because no accepted history holds such dates.
    const ChildProgress::Trend trend{QStringLiteral("Addition"),
                                     {{lowest, 50.0, 1.0}, {highest, 100.0, 2.0}}};
    const TrendChart chart(trend, lowest, highest);
    const auto *time =
        qobject_cast<QDateTimeAxis *>(chart.chart()->axes(Qt::Horizontal).constFirst());
    QVERIFY(time);
    // Both ends of the axis must be valid date-times, with min before max.
    QVERIFY(time->min().isValid() && time->max().isValid());
    QVERIFY2(time->min() < time->max(), qPrintable(time->min().toString(Qt::ISODate) + " .. " +
                                                   time->max().toString(Qt::ISODate)));
}

void tst_ProgressWindow::exportCsv_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("suggested");

    // The record counts match ROBIN over All: 3 tests and 6 answers.
    QTest::newRow("tests") << "actionExportTestsCsv"
                           << "Child,Started,Ended,Mode" << 3 << "ROBIN tests 2026-12-10.csv";
    QTest::newRow("answers") << "actionExportAnswersCsv"
                             << "Child,Test started,Mode" << 6 << "ROBIN answers 2026-12-10.csv";
}

void tst_ProgressWindow::exportCsv()
{
    QFETCH(QString, action);
    QFETCH(QString, header);
    QFETCH(int, records);
    QFETCH(QString, suggested);

    WindowFixture f;
    f.writeSample();
    f.open();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("All"));

    // Cancelled: nothing written, nothing said.
    f.child<QAction>(action)->trigger();
    QCOMPARE(f.saveDialog.asked.size(), 1);
    // The suggested file name is made from the child's shown name, the kind of export and a date,
    // and sits inside some folder.
    QVERIFY(f.saveDialog.asked[0].suggestedPath.endsWith(QLatin1Char('/') + suggested));
    QCOMPARE(f.saveDialog.asked[0].filter, QStringLiteral("CSV files (*.csv)"));

    // Saved where the user said.
    const QString path = f.file(QStringLiteral("out.csv"));
    f.saveDialog.answers.enqueue(path);
    f.child<QAction>(action)->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.startsWith(header.toUtf8()), bytes.constData());
    // Every record, the last one included, ends in CRLF, so there is one line break per record
    // plus one for the header.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), records + 1);
    // Dates as the history has them: ISO 8601 with the offset, never an empty field.
    QVERIFY2(bytes.contains(",2026-12-08T17:00:00+01:00,"), bytes.constData());
    if (action == QLatin1String("actionExportAnswersCsv"))
        QVERIFY2(bytes.contains(",2026-12-08T17:00:06+01:00,2026-12-08T17:00:10+01:00,4000\r\n"),
                 bytes.constData());
    QVERIFY(f.dialogs.messages().isEmpty());

    // A folder that does not exist: the user is told, with the path.
    const QString nowhere = f.file(QStringLiteral("missing/out.csv"));
    f.saveDialog.answers.enqueue(nowhere);
    f.child<QAction>(action)->trigger();
    QCOMPARE(f.dialogs.messages().size(), 1);
    QVERIFY2(f.dialogs.messages()[0].text.contains(nowhere),
             qPrintable(f.dialogs.messages()[0].text));
    QVERIFY(!QFileInfo::exists(nowhere));
}

void tst_ProgressWindow::exportNameOfALongName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("charactersPerLetter");

    // The three names test byte length, two-byte UTF-8 letters and a base letter followed by a
    // combining accent.
    QTest::newRow("300 letters") << QString(300, u'a') << 1;
    QTest::newRow("letters of two bytes") << QStringLiteral("Zo\u00eb").repeated(100) << 1;
    // An accent typed after its letter stays with it.
    QTest::newRow("letters with accents") << QStringLiteral("e\u0301").repeated(150) << 2;
}

void tst_ProgressWindow::exportNameOfALongName()
{
    QFETCH(QString, name);
    QFETCH(int, charactersPerLetter);

    WindowFixture f;
    QDir(f.folder.path()).mkpath(QStringLiteral("data"));
    {
        HistoryFixture writer(f.historyPath());
        writer.addFinishedTest(
            name, QStringLiteral("Addition"), SampleHistory::day(1),
            {HistoryFixture::answer(QStringLiteral("1"), QStringLiteral("+"), QStringLiteral("1"),
                                    2, QStringLiteral("2"), 1000, SampleHistory::day(1) + 5000)});
    }
    f.open();
    f.child<QAction>(QStringLiteral("actionExportTestsCsv"))->trigger();
    QCOMPARE(f.saveDialog.asked.size(), 1);

    // Short enough for the file system and the save dialog, and no shorter than it must be.
    const QString fileName = QFileInfo(f.saveDialog.asked[0].suggestedPath).fileName();
    // encodeName gives the bytes the file system stores. The result must fit 255 bytes and be more
    // than 250, so the name is trimmed no further than needed.
    const qsizetype bytes = QFile::encodeName(fileName).size();
    QVERIFY2(bytes <= 255 && bytes > 250, qPrintable(QString::number(bytes)));
    const QString rest = QStringLiteral(" tests 2026-12-10.csv");
    QVERIFY2(fileName.endsWith(rest), qPrintable(fileName));
    // Chopping the fixed suffix off the file name leaves the part of the child's name that was
    // kept.
    const QString kept = fileName.chopped(rest.size());
    QVERIFY(name.startsWith(kept));
    // The kept part must be a whole number of letters: for the accented name, an even count of
    // UTF-16 units.
    QCOMPARE(kept.size() % charactersPerLetter, 0);
}

void tst_ProgressWindow::exportPdfAndPrint()
{
    WindowFixture f;
    f.writeSample();
    f.open();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("All"));

    const QString pdf = f.file(QStringLiteral("report.pdf"));
    f.saveDialog.answers.enqueue(pdf);
    f.child<QAction>(QStringLiteral("actionExportPdf"))->trigger();
    QCOMPARE(f.saveDialog.asked.constLast().filter, QStringLiteral("PDF files (*.pdf)"));
    // The exported file must be a PDF with at least one page and more than 2000 bytes, so an empty
    // report fails.
    const int pages = pdfPages(pdf);
    QVERIFY2(pages >= 1, qPrintable(QString::number(pages)));
    QVERIFY(QFileInfo(pdf).size() > 2000);

    // Printing goes through the print dialog; here its printer writes a PDF file.
    f.printDialog.accept = false;
    f.child<QAction>(QStringLiteral("actionPrint"))->trigger();
    QCOMPARE(f.printDialog.shown, 1);
    QVERIFY(!QFileInfo::exists(f.printDialog.outputFile));
    f.printDialog.accept = true;
    f.child<QAction>(QStringLiteral("actionPrint"))->trigger();
    // Once accepted, the printed output must have exactly as many pages as the exported PDF of the
    // same view.
    QCOMPARE(pdfPages(f.printDialog.outputFile), pages);

    // Many tests make a longer report: the tests table runs on over further pages.
    {
        HistoryFixture fixture(f.historyPath());
        fixture.begin();
        for (int i = 0; i < 150; ++i) {
            // 150 more tests, a minute apart, are recorded under "robin"; the count of 153 below
            // means the window counts them with ROBIN's 3.
            const qint64 started = SampleHistory::day(20) + i * 60000;
            fixture.addFinishedTest(
                QStringLiteral("robin"), QStringLiteral("Multiplication"), started,
                {HistoryFixture::answer(QStringLiteral("6"), QStringLiteral("X"),
                                        QStringLiteral("7"), 42, QStringLiteral("42"), 1500,
                                        started + 5000)});
        }
        fixture.commit();
    }
    // refresh() rereads the history, so the new tests appear without opening a new window.
    f.window->refresh();
    QCOMPARE(f.window->progress().tests().size(), 153);
    const QString longer = f.file(QStringLiteral("longer.pdf"));
    f.saveDialog.answers.enqueue(longer);
    f.child<QAction>(QStringLiteral("actionExportPdf"))->trigger();
    // The longer report must run to at least two pages more than the short one.
    QVERIFY2(pdfPages(longer) >= pages + 2, qPrintable(QString::number(pdfPages(longer))));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_ProgressWindow::liveRefresh()
{
    WindowFixture f;
    f.writeSample();
    f.open()->show();
    f.choose(QStringLiteral("childChooser"), QStringLiteral("ROBIN"));
    f.choose(QStringLiteral("periodChooser"), QStringLiteral("All"));
    auto *table = f.child<QTableView>(QStringLiteral("testsTable"));
    QCOMPARE(table->model()->rowCount(), 3);

    // The practice program, in another connection, records a test for Robin and one for a new
    // child; the window shows both within a second without being asked.
    HistoryFixture writer(f.historyPath());
    const HistoryFixture::Answer answer =
        HistoryFixture::answer(QStringLiteral("5"), QStringLiteral("+"), QStringLiteral("5"), 10,
                               QStringLiteral("10"), 900, SampleHistory::day(0) - 1000);
    writer.addFinishedTest(QStringLiteral("Robin"), QStringLiteral("Addition"),
                           SampleHistory::day(0) - 5000, {answer});
    // Waits up to one second with no refresh() call, so the window must notice the change by
    // itself.
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), 4, 1000);
    // Robin's new test was recorded as "Robin"; the chooser stays on the same child and now shows
    // that spelling.
    QCOMPARE(f.child<QComboBox>(QStringLiteral("childChooser"))->currentText(),
             QStringLiteral("Robin"));

    writer.addFinishedTest(QStringLiteral("Sam"), QStringLiteral("Addition"),
                           SampleHistory::day(0) - 4000, {answer});
    // A new child appears as a fourth entry, while the chosen child key stays "robin".
    QTRY_COMPARE_WITH_TIMEOUT(f.items(QStringLiteral("childChooser")).size(), 4, 1000);
    QCOMPARE(f.window->currentChildKey(), QStringLiteral("robin"));
    f.window->close();
}

void tst_ProgressWindow::appearsWhenFirstRecorded_data()
{
    QTest::addColumn<QString>("historyFolder");
    QTest::newRow("its folder missing") << "data";
    // A new account, with no ~/.local/share yet.
    QTest::newRow("folders above it missing too") << "home/.local/share/ZizodAved";
}

void tst_ProgressWindow::appearsWhenFirstRecorded()
{
    QFETCH(QString, historyFolder);
    // No folder, no file: the window says so, then fills in when the first answer is recorded,
    // and empties again when the file goes.
    WindowFixture f;
    // Set before open(), so the window starts out watching a path whose folders do not exist yet.
    f.historyFolder = historyFolder;
    f.open()->show();
    QVERIFY(f.showsPage(QStringLiteral("pages"), QStringLiteral("messagePage")));
    f.writeSample(); // makes the folder, then the file

    // Waits up to two seconds for the window to notice that the folder and then the file have
    // appeared.
    QTRY_VERIFY_WITH_TIMEOUT(f.showsPage(QStringLiteral("pages"), QStringLiteral("contentPage")),
                             2000);
    QCOMPARE(f.items(QStringLiteral("childChooser")).size(), 3);

    // The history deleted while the window is open: back to saying there is none.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(f.historyPath() + suffix);
    QTRY_VERIFY_WITH_TIMEOUT(f.showsPage(QStringLiteral("pages"), QStringLiteral("messagePage")),
                             2000);
    QVERIFY(f.child<QLabel>(QStringLiteral("historyMessage"))
                ->text()
                .startsWith(QStringLiteral("No answers recorded yet.")));
    // With the history gone, the PDF export is disabled again, just as in noHistory.
    QVERIFY(!f.child<QAction>(QStringLiteral("actionExportPdf"))->isEnabled());
    f.window->close();
}

void tst_ProgressWindow::keyboard()
{
    WindowFixture f;
    f.writeSample();
    f.open()->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window));

    QCOMPARE(f.child<QAction>(QStringLiteral("actionQuit"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(f.child<QAction>(QStringLiteral("actionPrint"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(f.child<QAction>(QStringLiteral("actionRefresh"))->shortcut(),
             QKeySequence(QStringLiteral("F5")));

    auto *views = f.child<QTabWidget>(QStringLiteral("views"));
    // Each Ctrl+digit must switch to its tab and put keyboard focus on that tab's main widget. The
    // keys go 3, 2, 1, so every step moves to a tab other than the one before it.
    const struct
    {
        Qt::Key key;
        const char *tab;
        const char *focus;
    } steps[] = {{Qt::Key_3, "factsTab", "factGrid"},
                 {Qt::Key_2, "trendsTab", "trendsScroll"},
                 {Qt::Key_1, "testsTab", "testsTable"}};
    for (const auto &step : steps) {
        QTest::keyClick(f.window, step.key, Qt::ControlModifier);
        QTRY_COMPARE(views->currentWidget()->objectName(), QLatin1String(step.tab));
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QLatin1String(step.focus));
    }
    // Alt+C puts the keyboard on the child chooser; Down picks the next child.
    QTest::keyClick(f.window, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("childChooser"));
    // No choice is saved, so the first entry, "(no name)", is current; Down moves to the next one,
    // Alex.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(f.window->currentChildKey(), QStringLiteral("alex"));

    QTest::keyClick(f.window, Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+Q must hide the window; QTRY allows the close to finish through the event loop.
    QTRY_VERIFY(!f.window->isVisible());
}

// QTEST_MAIN creates the application object the widgets need, then runs every private slot in
// order.
QTEST_MAIN(tst_ProgressWindow)
#include "tst_progresswindow.moc"
