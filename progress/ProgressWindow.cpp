/*
 * The progress program's main window. It reads one child's history through m_reader, turns it into
 * a ChildProgress, and shows it as a sortable tests table, one trend chart per mode and a fact
 * grid per kind; exports and printing are built from the same ChildProgress. refresh() opens the
 * history and fills the child chooser, and showChild() then rebuilds every view for the chosen
 * child and period. The HistoryWatcher's changed signal leads back into the same path. While
 * choosers are filled in code, m_filling is set so that their handlers neither save choices nor
 * reload. Per-child choices go to the practice program's settings file, and the window's own
 * choices to a separate INI file.
 */
#include "progress/ProgressWindow.h"
#include "ui_ProgressWindow.h"

#include "domain/FactRanges.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "progress/ClassWindow.h"
#include "progress/DisplayText.h"
#include "progress/FactGridModel.h"
#include "progress/FluencyText.h"
#include "progress/HistoryWatcher.h"
#include "progress/PrintDialog.h"
#include "progress/ProgressExport.h"
#include "progress/ReportFiles.h"
#include "progress/SaveDialog.h"
#include "progress/TestsTableModel.h"
#include "progress/TrendChart.h"
#include "progress/WallClock.h"
#include "settings/ChildPreferences.h"
#include "settings/SettingsStore.h"
#include "settings/SetupKeys.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPrinter>
#include <QSortFilterProxyModel>

namespace {

// These are keys in the window's own INI file. They are read back at start and written whenever a
// choice changes; the geometry is written only on close.
const QString childKeySetting = QStringLiteral("Choices/Child");
const QString periodSetting = QStringLiteral("Choices/Period");
const QString viewSetting = QStringLiteral("Choices/View");
const QString geometrySetting = QStringLiteral("Window/Geometry");

} // namespace

ProgressWindow::ProgressWindow(ProgressPlatform &platform, const QString &historyPath,
                               QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::ProgressWindow>()), m_platform(platform),
      m_settings(platform.settingsPath, QSettings::IniFormat),
      m_practiceSettings(platform.practiceSettingsPath), m_reader(historyPath)
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/ZizodAved.png")));

    m_testsModel = new TestsTableModel(this);
    m_testsSorted = new QSortFilterProxyModel(this);
    m_testsSorted->setObjectName(QStringLiteral("testsSorted"));
    m_testsSorted->setSourceModel(m_testsModel);
    // Sorting compares the values the model gives for SortRole, not the displayed text.
    m_testsSorted->setSortRole(TestsTableModel::SortRole);
    m_ui->testsTable->setModel(m_testsSorted);
    m_ui->testsTable->verticalHeader()->hide();
    // Each column as wide as its contents, the last one too: stretched, the last column would be
    // cut to the room left once the others are wider than the view, and no scrolling shows the
    // rest.
    m_ui->testsTable->horizontalHeader()->setStretchLastSection(false);
    // Sizing the columns to their contents looks at a sample of rows, not at years of tests.
    m_ui->testsTable->horizontalHeader()->setResizeContentsPrecision(50);
    // The sort order is set before any data arrives, and the proxy keeps it as the rows are
    // replaced.
    m_ui->testsTable->sortByColumn(0, Qt::DescendingOrder);

    m_factModel = new FactGridModel(this);
    m_ui->factGrid->setModel(m_factModel);
    FactGridModel::squareCells(m_ui->factGrid);

    // Each item carries its key as user data. currentPeriod and restoreChoices look up that key,
    // not the visible, translated title.
    for (Period period : Periods::all)
        m_ui->periodChooser->addItem(Periods::title(period), Periods::key(period));
    // The user data is the weakFactsFirst value each entry stands for; showWeakFactsFirst finds
    // the entry by it.
    m_ui->practicePlanChooser->addItem(tr("Every fact at random (as set in Setup)"), false);
    m_ui->practicePlanChooser->addItem(tr("Weak facts first"), true);

    // restoreChoices runs before the change handlers below are connected and before refresh, so
    // setting the saved period does not start a load of its own.
    setUpLegend();
    setUpActions();
    restoreChoices();

    // Both choosers save the choice and reload the child. m_filling skips this while loadChildren
    // or showProblem refills the child chooser in code.
    connect(m_ui->childChooser, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        rememberChoices();
        showChild();
    });
    connect(m_ui->periodChooser, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        rememberChoices();
        showChild();
    });
    // showFacts blocks this signal while it refills the chooser and calls showFactGrid itself once
    // it is done.
    connect(m_ui->factModeChooser, &QComboBox::currentIndexChanged, this,
            &ProgressWindow::showFactGrid);
    // clicked, not toggled: only the parent's own clicks are choices to save.
    connect(m_ui->readAloudCheck, &QCheckBox::clicked, this, &ProgressWindow::setReadAloud);
    // This uses activated rather than currentIndexChanged because activated fires only on the
    // parent's own choice, so showWeakFactsFirst setting the index from the file does not write it
    // back.
    connect(m_ui->practicePlanChooser, &QComboBox::activated, this,
            &ProgressWindow::setWeakFactsFirst);
    // Switching tabs saves the view at once.
    connect(m_ui->views, &QTabWidget::currentChanged, this, &ProgressWindow::rememberChoices);

    m_watcher = new HistoryWatcher(historyPath, this);
    connect(m_watcher, &HistoryWatcher::changed, this, &ProgressWindow::historyChanged);

    // The first load. With no history yet, it ends on the message page, and the watcher fills the
    // window in later.
    refresh();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::setUpActions()
{
    // The platform's own keys for these, led by the ones every desktop knows: some platform
    // themes define no quit key at all.
    const auto standardKeys = [](QAction *action, QKeySequence::StandardKey key,
                                 const QKeySequence &primary) {
        // keyBindings may list Ctrl+Q among others, or nothing at all. Removing the primary and
        // putting it in front leaves one copy of it, and it comes first, which makes it the
        // shortcut the menu shows.
        QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        keys.removeAll(primary);
        keys.prepend(primary);
        action->setShortcuts(keys);
    };
    standardKeys(m_ui->actionQuit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    standardKeys(m_ui->actionPrint, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    standardKeys(m_ui->actionRefresh, QKeySequence::Refresh, QKeySequence(Qt::Key_F5));
    connect(m_ui->actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->actionRefresh, &QAction::triggered, this, &ProgressWindow::refresh);
    // false exports the tests, true the answers.
    connect(m_ui->actionExportTestsCsv, &QAction::triggered, this, [this] { exportCsv(false); });
    connect(m_ui->actionExportAnswersCsv, &QAction::triggered, this, [this] { exportCsv(true); });
    connect(m_ui->actionExportPdf, &QAction::triggered, this, &ProgressWindow::exportPdf);
    connect(m_ui->actionPrint, &QAction::triggered, this, &ProgressWindow::print);
    // A school's class lives in a window of its own; this one stays the home history's.
    connect(m_ui->actionOpenClass, &QAction::triggered, this,
            [this] { ClassWindow::open(m_platform, this); });

    // Each view's action shows its tab and puts the keyboard on what it shows.
    const struct
    {
        QAction *action;
        QWidget *tab;
        QWidget *focus;
    } views[] = {{m_ui->actionShowTests, m_ui->testsTab, m_ui->testsTable},
                 {m_ui->actionShowTrends, m_ui->trendsTab, m_ui->trendsScroll},
                 {m_ui->actionShowFacts, m_ui->factsTab, m_ui->factGrid}};
    for (const auto &view : views) {
        // view is captured by value, because the array goes out of scope when this function
        // returns.
        connect(view.action, &QAction::triggered, this, [this, view] {
            m_ui->views->setCurrentWidget(view.tab);
            // A tab's focus widget can be hidden behind the empty page of its stack; the focus
            // moves only to a widget that is shown.
            if (view.focus->isVisible())
                view.focus->setFocus(Qt::ShortcutFocusReason);
        });
    }
}

void ProgressWindow::setUpLegend()
{
    const std::pair<QLabel *, FactState> entries[] = {
        {m_ui->legendFluent, FactState::Fluent},
        {m_ui->legendLearning, FactState::Learning},
        {m_ui->legendNeedsPractice, FactState::NeedsPractice},
        {m_ui->legendNotYetMet, FactState::NotYetMet}};
    for (const auto &[label, state] : entries) {
        // Rich text lets the symbol sit on a coloured span in black, which reads on the light
        // state colours.
        label->setTextFormat(Qt::RichText);
        label->setText(QStringLiteral("<span style=\"background-color:%1; color:#000000\">"
                                      "&nbsp;%2&nbsp;</span>&nbsp;%3")
                           .arg(DisplayText::stateColour(state), FluencyText::symbol(state),
                                FluencyText::explanation(state).toHtmlEscaped()));
        // The accessible name gives a screen reader the same words without the markup.
        label->setAccessibleName(FluencyText::symbol(state) + QLatin1Char(' ') +
                                 FluencyText::explanation(state));
    }
}

void ProgressWindow::restoreChoices()
{
    // On a first start the value is empty, restoreGeometry fails, and the window keeps its
    // designed size.
    restoreGeometry(m_settings.value(geometrySetting).toByteArray());
    // A missing or unknown key falls back to Last30Days, the same default that currentPeriod uses.
    const Period period =
        Periods::fromKey(m_settings.value(periodSetting).toString(), Period::Last30Days);
    m_filling = true;
    m_ui->periodChooser->setCurrentIndex(
        m_ui->periodChooser->findData(Periods::key(period), Qt::UserRole, Qt::MatchExactly));
    // A saved tab index outside the tabs that exist is ignored, and the current tab stays.
    const int view = m_settings.value(viewSetting, 0).toInt();
    if (view >= 0 && view < m_ui->views->count())
        m_ui->views->setCurrentIndex(view);
    m_filling = false;
}

void ProgressWindow::rememberChoices()
{
    if (m_filling)
        return;
    // With an empty chooser (the message page shown), saving would write an empty key over the
    // remembered child, so the child is saved only when one is chosen.
    if (m_ui->childChooser->currentIndex() >= 0)
        m_settings.setValue(childKeySetting, currentChildKey());
    m_settings.setValue(periodSetting, Periods::key(currentPeriod()));
    m_settings.setValue(viewSetting, m_ui->views->currentIndex());
    // sync writes the file at once, so another copy of the program that reads it sees the choice.
    m_settings.sync();
}

QString ProgressWindow::currentChildKey() const
{
    return m_ui->childChooser->currentData().toString();
}

Period ProgressWindow::currentPeriod() const
{
    // The chooser's data is the key. With nothing chosen, the empty text falls back to Last30Days.
    return Periods::fromKey(m_ui->periodChooser->currentData().toString(), Period::Last30Days);
}

void ProgressWindow::refresh()
{
    // A history that cannot be opened goes to the message page with the reader's reason.
    if (!m_reader.open()) {
        showProblem(m_reader.errorString());
        return;
    }
    if (loadChildren())
        showChild();
}

bool ProgressWindow::loadChildren()
{
    // The version is taken before the children are read. A write in between then shows as a new
    // version at the next check and is reloaded, not missed.
    m_dataVersion = m_reader.dataVersion();
    const std::optional<QList<ChildEntry>> children = m_reader.children();
    if (!children) {
        showProblem(m_reader.errorString());
        return false;
    }
    // No children means no answers yet, which is shown as a message rather than an empty window.
    if (children->isEmpty()) {
        showProblem(tr("No answers recorded yet."));
        return false;
    }
    // The child shown stays the same through a refresh; the first time, the remembered one.
    const QString wanted = m_ui->childChooser->count() > 0
                               ? currentChildKey()
                               : m_settings.value(childKeySetting).toString();
    // clear() and setCurrentIndex emit currentIndexChanged. m_filling stops the handler from
    // saving and reloading, so the caller shows the child once.
    m_filling = true;
    m_ui->childChooser->clear();
    int chosen = 0;
    for (const ChildEntry &child : *children) {
        if (child.key == wanted)
            chosen = m_ui->childChooser->count();
        m_ui->childChooser->addItem(DisplayText::childName(child.name), child.key);
    }
    m_ui->childChooser->setCurrentIndex(chosen);
    m_filling = false;

    // A successful load brings back the content page and the exports, which showProblem had
    // switched off.
    m_ui->pages->setCurrentWidget(m_ui->contentPage);
    for (QAction *action : {m_ui->actionExportTestsCsv, m_ui->actionExportAnswersCsv,
                            m_ui->actionExportPdf, m_ui->actionPrint})
        action->setEnabled(true);
    return true;
}

void ProgressWindow::showProblem(const QString &text)
{
    QString message = text;
    // With no history file at all, the message also says where answers will be kept and that the
    // window fills in by itself.
    if (m_reader.state() == HistoryReader::State::NoHistory) {
        message += tr("\n\nBexo's Math keeps every answer in %1. This window fills in by itself "
                      "once the first answer is checked.")
                       .arg(QDir::toNativeSeparators(m_reader.path()));
    }
    m_ui->historyMessage->setText(message);
    m_ui->pages->setCurrentWidget(m_ui->messagePage);
    // Clearing the chooser fires its handler, and m_filling keeps it from saving an empty child or
    // reloading.
    m_filling = true;
    m_ui->childChooser->clear();
    m_filling = false;
    // The old progress is dropped, and exports and printing are switched off, since no child is
    // shown.
    m_progress = ChildProgress();
    for (QAction *action : {m_ui->actionExportTestsCsv, m_ui->actionExportAnswersCsv,
                            m_ui->actionExportPdf, m_ui->actionPrint})
        action->setEnabled(false);
}

void ProgressWindow::showChild()
{
    // Preferences come first, so the read-aloud box and the plan chooser match the new child even
    // if the history read below fails.
    showChildChoices();
    const std::optional<ChildHistory> history =
        m_reader.history(currentChildKey(), periodStartMs());
    if (!history) {
        showProblem(m_reader.errorString());
        return;
    }
    // The times-table level from the practice settings makes the multiplication grid span every
    // fact the practice program can pose, with the ones never tried as gaps.
    m_progress = ChildProgress(*history, timesTableLevel());
    showLeftOut(*history);
    showTests();
    showTrends();
    showFacts();
    // %n picks the plural form for each count; the two halves are translated separately and then
    // joined.
    statusBar()->showMessage(
        tr("%1: %n test(s)", nullptr, int(m_progress.tests().size())).arg(childName()) +
        tr(", %n answer(s)", nullptr, int(m_progress.answers().size())));
}

void ProgressWindow::showChildChoices()
{
    // Read afresh for each child: the file may have been changed by another copy of the program.
    const ChildPreferences preferences(m_practiceSettings);
    m_ui->readAloudCheck->setChecked(preferences.readAloud(currentChildKey()));
    showWeakFactsFirst(preferences.weakFactsFirst(currentChildKey()));
}

void ProgressWindow::setReadAloud(bool on)
{
    ChildPreferences preferences(m_practiceSettings);
    // true means the choice was saved. Otherwise the box is put back and the parent is told.
    if (preferences.setReadAloud(currentChildKey(), on))
        return;
    // The box shows what the practice program will do.
    m_ui->readAloudCheck->setChecked(!on);
    reportUnsaved(preferences);
}

void ProgressWindow::showWeakFactsFirst(bool on)
{
    m_ui->practicePlanChooser->setCurrentIndex(
        m_ui->practicePlanChooser->findData(on, Qt::UserRole, Qt::MatchExactly));
}

void ProgressWindow::setWeakFactsFirst(int index)
{
    const bool on = m_ui->practicePlanChooser->itemData(index).toBool();
    ChildPreferences preferences(m_practiceSettings);
    // The same choice made again changes nothing, so a file that cannot be written then is no
    // reason to say anything.
    if (preferences.weakFactsFirst(currentChildKey()) == on ||
        preferences.setWeakFactsFirst(currentChildKey(), on))
        return;
    // The chooser shows what the practice program will do: what the file still says.
    showWeakFactsFirst(preferences.weakFactsFirst(currentChildKey()));
    reportUnsaved(preferences);
}

void ProgressWindow::reportUnsaved(const ChildPreferences &preferences)
{
    reportFailure(
        tr("The choice for %1 could not be saved. %2").arg(childName(), preferences.errorString()));
}

void ProgressWindow::showLeftOut(const ChildHistory &history)
{
    // Rows with impossible values are neither shown nor counted; the parent is told how many.
    const bool any = history.testsLeftOut > 0 || history.answersLeftOut > 0;
    m_ui->leftOutNote->setVisible(any);
    m_ui->leftOutNote->setText(
        any ? tr("Left out: %n test(s)", nullptr, history.testsLeftOut) +
                  tr(" and %n answer(s) with impossible values (a damaged or hand-edited "
                     "history).",
                     nullptr, history.answersLeftOut)
            : QString());
}

void ProgressWindow::showTests()
{
    // This records whether the table was empty before the fill. Columns are sized to their
    // contents only that first time, so a refresh keeps widths the parent set by hand.
    const bool first = m_testsModel->rowCount() == 0;
    m_testsModel->setTests(m_progress.tests());
    if (m_progress.tests().isEmpty()) {
        m_ui->testsStack->setCurrentWidget(m_ui->testsEmptyPage);
        return;
    }
    m_ui->testsStack->setCurrentWidget(m_ui->testsTable);
    if (first)
        m_ui->testsTable->resizeColumnsToContents();
}

void ProgressWindow::showTrends()
{
    // The charts are rebuilt rather than updated: a chart per mode, and the modes met change.
    const QList<TrendChart *> old =
        m_ui->trendsCharts->findChildren<TrendChart *>(Qt::FindDirectChildrenOnly);
    // Deleting a widget also takes it out of its layout, so the layout holds only the new charts
    // after this.
    qDeleteAll(old);
    // One time axis for every chart: the period up to now, or for all of it, from the first
    // test on.
    const qint64 from = m_progress.trendsFromMs(periodStartMs(), currentPeriod() == Period::All);
    const qint64 to = m_platform.clock.now().toMSecsSinceEpoch();
    for (const ChildProgress::Trend &trend : m_progress.trends())
        m_ui->trendsLayout->addWidget(new TrendChart(trend, from, to, m_ui->trendsCharts));
    m_ui->trendsStack->setCurrentWidget(m_progress.trends().isEmpty() ? m_ui->trendsEmptyPage
                                                                      : m_ui->trendsScroll);
}

void ProgressWindow::showFacts()
{
    // The mode shown is remembered by its text, so the same kind stays chosen after a refresh even
    // if its position changes; otherwise the first grid is shown.
    const QString mode = m_ui->factModeChooser->currentText();
    // The blocker keeps clear() and addItem from calling showFactGrid at each step; it is called
    // once, at the end.
    const QSignalBlocker blocker(m_ui->factModeChooser);
    m_ui->factModeChooser->clear();
    int chosen = 0;
    for (const FactGrid &grid : m_progress.factGrids()) {
        if (DisplayText::modeName(grid.kind()) == mode)
            chosen = m_ui->factModeChooser->count();
        m_ui->factModeChooser->addItem(DisplayText::modeName(grid.kind()));
    }
    m_ui->factModeChooser->setEnabled(!m_progress.factGrids().isEmpty());
    // -1 with no grids, which showFactGrid turns into the empty page.
    m_ui->factModeChooser->setCurrentIndex(m_progress.factGrids().isEmpty() ? -1 : chosen);
    showFactGrid(m_ui->factModeChooser->currentIndex());
}

void ProgressWindow::showFactGrid(int index)
{
    // An empty grid has no rows or columns, so the model holds nothing from the previous child
    // behind the empty page.
    if (index < 0 || index >= m_progress.factGrids().size()) {
        m_factModel->setGrid(FactGrid());
        m_ui->factAxes->clear();
        m_ui->factsStack->setCurrentWidget(m_ui->factsEmptyPage);
        return;
    }
    const FactGrid &grid = m_progress.factGrids()[index];
    m_factModel->setGrid(grid);
    const QString axes =
        tr("Rows: %1. Columns: %2.")
            .arg(FactGrid::rowTitle(grid.kind()), FactGrid::columnTitle(grid.kind()));
    m_ui->factAxes->setText(axes);
    m_ui->factGrid->setAccessibleDescription(DisplayText::modeName(grid.kind()) +
                                             QStringLiteral(". ") + axes);
    m_ui->factsStack->setCurrentWidget(m_ui->factGrid);
}

void ProgressWindow::historyChanged()
{
    // When the reader is not ready or the file has gone, a full refresh reopens it and switches
    // between the message page and the content as needed.
    if (m_reader.state() != HistoryReader::State::Ready || !QFileInfo::exists(m_reader.path())) {
        refresh();
        return;
    }
    const std::optional<qint64> version = m_reader.dataVersion();
    // The same version means nothing the reader counts has changed, so nothing is reloaded. When
    // no version can be read, the window reloads anyway.
    if (version && version == m_dataVersion)
        return;
    if (loadChildren())
        showChild();
}

void ProgressWindow::closeEvent(QCloseEvent *event)
{
    // The geometry is saved here, on close, not with the other choices.
    m_settings.setValue(geometrySetting, saveGeometry());
    m_settings.sync();
    QMainWindow::closeEvent(event);
}

int ProgressWindow::timesTableLevel() const
{
    // Read afresh each time, as the practice program reads it for every problem.
    const RangeKey &level = Modes::info(Mode::Multiplication).high;
    const SettingsStore practice(m_platform.practiceSettingsPath);
    return FactRanges::operandBound(Mode::Multiplication,
                                    Conversions::numericValue(practice.GetSetting(
                                        SetupKeys::readSection.toString(), level.key.toString(),
                                        level.generatorDefault.toString())));
}

qint64 ProgressWindow::periodStartMs() const
{
    return Periods::startMs(currentPeriod(), m_platform.clock.now());
}

QString ProgressWindow::childName() const
{
    return m_ui->childChooser->currentText();
}

QString ProgressWindow::periodText() const
{
    const Period period = currentPeriod();
    if (period == Period::All)
        return tr("all tests recorded");
    const QDateTime now = m_platform.clock.now();
    // The dates are the period's first day and today.
    return tr("%1, %2 to %3")
        .arg(Periods::title(period), DisplayText::date(Periods::startMs(period, now)),
             DisplayText::date(now.toMSecsSinceEpoch()));
}

QString ProgressWindow::suggestedPath(const QString &what, const QString &suffix) const
{
    return ReportFiles::suggestedPath(m_ui->childChooser->currentText(), what,
                                      m_platform.clock.now(), suffix);
}

void ProgressWindow::exportCsv(bool answers)
{
    // An empty path means the dialog was cancelled.
    const QString path = m_platform.saveDialog.saveFileName(
        this, answers ? tr("Export Answers as CSV") : tr("Export Tests as CSV"),
        suggestedPath(answers ? tr("answers") : tr("tests"), QStringLiteral("csv")),
        tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QByteArray bytes;
    if (answers) {
        // The views read the answers without their ISO times; the file has them.
        const std::optional<ChildHistory> full = m_reader.history(
            currentChildKey(), periodStartMs(), HistoryReader::AnswerTimes::Included);
        if (!full) {
            reportFailure(m_reader.errorString());
            return;
        }
        bytes = ProgressExport::answersCsv(ChildProgress(*full));
    } else {
        bytes = ProgressExport::testsCsv(m_progress);
    }
    QString error;
    // error receives the reason, which goes into the message.
    if (!ReportFiles::saveBytes(path, bytes, &error)) {
        reportFailure(
            tr("The file %1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

void ProgressWindow::exportPdf()
{
    const QString path = m_platform.saveDialog.saveFileName(
        this, tr("Export Report as PDF"), suggestedPath(tr("progress"), QStringLiteral("pdf")),
        tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!ReportFiles::savePdf(path, tr("Bexo's Math Progress: %1").arg(childName()),
                              ProgressExport::reportHtml(childName(), periodText(), m_progress),
                              &error)) {
        reportFailure(
            tr("The report %1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

void ProgressWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Bexo's Math Progress: %1").arg(childName()));
    // The page size is set before the dialog, so the dialog opens on the local size and the user
    // can still change it.
    printer.setPageSize(ReportFiles::localPageSize());
    if (!m_platform.printDialog.choosePrinter(printer, this))
        return;
    if (!renderReport(printer)) {
        reportFailure(tr("The report could not be printed."));
        return;
    }
    // Printing to a file has no printer name, so the file name is shown instead.
    statusBar()->showMessage(tr("Sent the report to %1")
                                 .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                                      : printer.printerName()));
}

bool ProgressWindow::renderReport(QPagedPaintDevice &device)
{
    // Printing and the PDF export both lay out the HTML from reportHtml for the current child and
    // period.
    return ReportFiles::render(device,
                               ProgressExport::reportHtml(childName(), periodText(), m_progress));
}

void ProgressWindow::reportFailure(const QString &text)
{
    m_platform.dialogs.message(text, MessageButtons::Ok, MessageIcon::Exclamation, windowTitle());
}
