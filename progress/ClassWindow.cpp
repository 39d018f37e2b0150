/*
 * The teacher's class window. It asks for a login and opens a ClassSession, whose signals arrive
 * later in a chain: opened fills the class chooser and calls readClass; classRead reaches
 * showClass, which rebuilds ClassProgress, the children table, the class fact grid, the help list
 * and the child chooser, then calls readChild; childRead reaches showChild. m_filling and
 * QSignalBlockers keep choosers being refilled from starting reads or redraws of their own. The
 * chosen class, period and window geometry are kept in the INI settings at the platform's settings
 * path, beside the login fields ClassLoginDialog stores.
 */
#include "progress/ClassWindow.h"
#include "ui_ClassWindow.h"

#include "history/ClassSession.h"
#include "platform/Dialogs.h"
#include "progress/ClassExport.h"
#include "progress/ClassFactGridModel.h"
#include "progress/ClassLoginDialog.h"
#include "progress/ClassTableModel.h"
#include "progress/DisplayText.h"
#include "progress/FactGridModel.h"
#include "progress/FluencyText.h"
#include "progress/ReportFiles.h"
#include "progress/SaveDialog.h"
#include "progress/TestsTableModel.h"
#include "progress/TrendChart.h"
#include "progress/WallClock.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QProgressBar>
#include <QSortFilterProxyModel>

namespace {

const QString classSetting = QStringLiteral("ClassServer/Class");
const QString periodSetting = QStringLiteral("ClassServer/Period");
const QString geometrySetting = QStringLiteral("ClassServer/Geometry");

// Puts a sort proxy owned by parent between model and view; the proxy compares the model's
// SortRole values, not the shown text, so percentages and counts sort as numbers.
QSortFilterProxyModel *sortedView(QAbstractItemModel *model, int sortRole, QTableView *view,
                                  QObject *parent)
{
    auto *sorted = new QSortFilterProxyModel(parent);
    sorted->setSourceModel(model);
    sorted->setSortRole(sortRole);
    view->setModel(sorted);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return sorted;
}

} // namespace

ClassWindow::ClassWindow(ProgressPlatform &platform, QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::ClassWindow>()), m_platform(platform),
      m_settings(platform.settingsPath, QSettings::IniFormat)
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/ZizodAved.png")));
    m_session = new ClassSession(this);

    m_childrenModel = new ClassTableModel(this);
    m_childrenSorted =
        sortedView(m_childrenModel, ClassTableModel::SortRole, m_ui->childrenTable, this);
    m_ui->childrenTable->sortByColumn(ClassTableModel::Name, Qt::AscendingOrder);
    m_classFactModel = new ClassFactGridModel(this);
    m_ui->classFactGrid->setModel(m_classFactModel);
    FactGridModel::squareCells(m_ui->classFactGrid);
    m_testsModel = new TestsTableModel(this);
    m_testsSorted =
        sortedView(m_testsModel, TestsTableModel::SortRole, m_ui->childTestsTable, this);
    m_ui->childTestsTable->sortByColumn(0, Qt::DescendingOrder);
    m_childFactModel = new FactGridModel(this);
    m_ui->childFactGrid->setModel(m_childFactModel);
    FactGridModel::squareCells(m_ui->childFactGrid);

    QStringList legend;
    // Legend texts take their thresholds from ClassProgress, so 0.75 and 0.4 read as 75 % and 40
    // %; each line gets a swatch of its band's colour.
    for (const auto &[state, text] :
         {std::pair{FactState::Fluent, tr("%1 % or more of the children fluent")
                                           .arg(qRound(ClassProgress::wellKnownShare * 100))},
          std::pair{FactState::Learning,
                    tr("%1 % or more").arg(qRound(ClassProgress::halfKnownShare * 100))},
          std::pair{FactState::NeedsPractice, tr("fewer")},
          std::pair{FactState::NotYetMet, tr("no child tried it")}}) {
        legend.append(QStringLiteral("<span style=\"background-color:%1; color:#000000\">"
                                     "&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
                          .arg(DisplayText::stateColour(state), text.toHtmlEscaped()));
    }
    m_ui->factLegend->setText(
        tr("Each cell: the percentage of the children who practised the mode that are fluent in "
           "the fact.") +
        QStringLiteral("<br>") + legend.join(QStringLiteral(" &nbsp; ")));
    // The numbers come from the constants needsHelp uses, 10 points and 10 answers, but the
    // wording of the rule is written here and must change with needsHelp.
    m_ui->helpRule->setText(
        tr("A child needs help who has no more fluent facts than two weeks earlier (unless every "
           "fact met is fluent), or whose percentage right this week is %1 points or more below "
           "the week before's, with at least %2 answers in each week.")
            .arg(qRound(ClassProgress::fallPoints))
            .arg(ClassProgress::answersToCompare));

    for (Period period : Periods::all)
        m_ui->periodChooser->addItem(Periods::title(period), Periods::key(period));
    // A stored period key that is missing or unknown falls back to the last 30 days; this runs
    // before the chooser's signal is connected below, so it starts no read.
    m_ui->periodChooser->setCurrentIndex(m_ui->periodChooser->findData(Periods::key(
        Periods::fromKey(m_settings.value(periodSetting).toString(), Period::Last30Days))));
    restoreGeometry(m_settings.value(geometrySetting).toByteArray());

    m_busyBar = new QProgressBar(this);
    // A range of 0 to 0 makes the bar a busy indicator with no percentage.
    m_busyBar->setRange(0, 0);
    m_busyBar->setMaximumWidth(160);
    m_busyBar->setAccessibleName(tr("Reading from the class server"));
    m_busyBar->hide();
    statusBar()->addPermanentWidget(m_busyBar);

    connect(m_session, &ClassSession::busyChanged, m_busyBar, &QWidget::setVisible);
    connect(m_session, &ClassSession::failed, this, &ClassWindow::showProblem);
    connect(m_session, &ClassSession::opened, this, [this](const QStringList &classes) {
        if (classes.isEmpty()) {
            showProblem(tr("The role %1 has no class on the class server %2.")
                            .arg(m_login.role, m_login.host));
            return;
        }
        // The class last chosen is selected again if the server still lists it; indexOf gives -1
        // otherwise, which max turns into the first class.
        const QString wanted = m_settings.value(classSetting).toString();
        // m_filling stops the chooser's own handler from saving and reading while the list is
        // rebuilt; the class is then saved and read once here.
        m_filling = true;
        m_ui->classChooser->clear();
        m_ui->classChooser->addItems(classes);
        m_ui->classChooser->setCurrentIndex(std::max(0, int(classes.indexOf(wanted))));
        m_filling = false;
        m_settings.setValue(classSetting, m_ui->classChooser->currentText());
        readClass();
    });
    connect(m_session, &ClassSession::classRead, this, &ClassWindow::showClass);
    connect(m_session, &ClassSession::childRead, this, &ClassWindow::showChild);

    connect(m_ui->classChooser, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        m_settings.setValue(classSetting, m_ui->classChooser->currentText());
        readClass();
    });
    connect(m_ui->periodChooser, &QComboBox::currentIndexChanged, this, [this] {
        m_settings.setValue(periodSetting, Periods::key(currentPeriod()));
        readClass();
    });
    // While showClass refills the child chooser, m_filling keeps each added item from starting a
    // read; showClass calls readChild once afterwards.
    connect(m_ui->childChooser, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            readChild();
    });
    connect(m_ui->factModeChooser, &QComboBox::currentIndexChanged, this,
            &ClassWindow::showClassGrid);
    connect(m_ui->childFactModeChooser, &QComboBox::currentIndexChanged, this,
            &ClassWindow::showChildGrid);
    connect(m_ui->childrenTable, &QAbstractItemView::activated, this, &ClassWindow::showChildOf);
    // Help items carry the child key in UserRole, so activating one picks that child and switches
    // to the child tab.
    connect(m_ui->helpList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const int found = m_ui->childChooser->findData(item->data(Qt::UserRole));
        if (found >= 0)
            m_ui->childChooser->setCurrentIndex(found);
        m_ui->views->setCurrentWidget(m_ui->childTab);
    });
    connect(m_ui->connectButton, &QPushButton::clicked, this, &ClassWindow::chooseServer);
    connect(m_ui->actionConnect, &QAction::triggered, this, &ClassWindow::chooseServer);
    connect(m_ui->actionRefresh, &QAction::triggered, this, &ClassWindow::readClass);
    connect(m_ui->actionExportCsv, &QAction::triggered, this, &ClassWindow::exportCsv);
    connect(m_ui->actionExportPdf, &QAction::triggered, this, &ClassWindow::exportPdf);
    connect(m_ui->actionClose, &QAction::triggered, this, &QWidget::close);
    m_ui->actionRefresh->setShortcut(QKeySequence(Qt::Key_F5));
    m_ui->actionClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    showProblem(tr("Connect to the class server to see a class."));
}

ClassWindow::~ClassWindow() = default;

void ClassWindow::closeEvent(QCloseEvent *event)
{
    // Geometry is saved and synced on close so the next window opens where this one was.
    m_settings.setValue(geometrySetting, saveGeometry());
    m_settings.sync();
    QMainWindow::closeEvent(event);
}

ClassWindow *ClassWindow::open(ProgressPlatform &platform, QWidget *parent)
{
    auto *window = new ClassWindow(platform, parent);
    // Qt::Window makes it a top-level window even with a parent, and WA_DeleteOnClose frees it
    // when closed; if the login is cancelled it is deleted unshown and the caller gets nullptr.
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->chooseServer()) {
        delete window;
        return nullptr;
    }
    window->show();
    return window;
}

bool ClassWindow::chooseServer()
{
    // Before this window is shown the dialog sits over the parent rather than over an invisible
    // window.
    ClassLoginDialog dialog(m_settings, isVisible() ? this : parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    connectTo(dialog.login(), dialog.password());
    return true;
}

void ClassWindow::connectTo(const ClassServerLogin &login, const QString &password)
{
    // The login is kept for later messages, such as the one for a role with no class; the password
    // is only passed on.
    m_login = login;
    m_ui->message->setText(tr("Connecting to the class server %1...").arg(login.host));
    // The message page stays up until showClass or showProblem replaces it.
    m_ui->pages->setCurrentWidget(m_ui->messagePage);
    m_session->open(login, password);
}

bool ClassWindow::busy() const
{
    return m_session->busy();
}

QString ClassWindow::currentChildKey() const
{
    return m_ui->childChooser->currentData().toString();
}

Period ClassWindow::currentPeriod() const
{
    return Periods::fromKey(m_ui->periodChooser->currentData().toString(), Period::Last30Days);
}

void ClassWindow::readClass()
{
    if (m_ui->classChooser->currentIndex() < 0)
        return;
    // Spans are worked out from the clock at each read, so a refresh moves every stretch to the
    // current day.
    m_session->readClass(m_ui->classChooser->currentText(),
                         ClassProgress::spans(currentPeriod(), m_platform.clock.now()));
}

void ClassWindow::readChild()
{
    if (m_ui->childChooser->currentIndex() < 0)
        return;
    // Reads from the class last shown, not the class chooser's text, and passes only the period's
    // start.
    m_session->readChild(
        m_class.className(), currentChildKey(),
        ClassProgress::spans(currentPeriod(), m_platform.clock.now()).periodFromMs);
}

void ClassWindow::showClass(const ClassSnapshot &snapshot)
{
    m_class = ClassProgress(snapshot);
    setWindowTitle(tr("Bexo's Math Progress: class %1").arg(m_class.className()));
    // Column widths are fitted only on the first fill, so widths the teacher set survive later
    // refreshes.
    const bool first = m_childrenModel->rowCount() == 0;
    m_childrenModel->setChildren(m_class.children());
    if (first)
        m_ui->childrenTable->resizeColumnsToContents();

    // The mode shown before is kept by its text if the class still has it, else the first; signals
    // are blocked while refilling, so showClassGrid is called once afterwards.
    const QString mode = m_ui->factModeChooser->currentText();
    {
        const QSignalBlocker blocker(m_ui->factModeChooser);
        m_ui->factModeChooser->clear();
        for (const ClassProgress::Grid &grid : m_class.grids())
            m_ui->factModeChooser->addItem(DisplayText::modeName(grid.kind));
        m_ui->factModeChooser->setCurrentIndex(std::max(0, m_ui->factModeChooser->findText(mode)));
    }
    showClassGrid(m_ui->factModeChooser->currentIndex());

    m_ui->helpList->clear();
    for (const ClassProgress::ChildRow &child : m_class.children()) {
        if (!child.help)
            continue;
        auto *item = new QListWidgetItem(QStringLiteral("%1: %2").arg(
            DisplayText::childName(child.name), ClassExport::helpText(child.help)));
        item->setData(Qt::UserRole, child.key);
        m_ui->helpList->addItem(item);
    }
    if (m_ui->helpList->count() == 0)
        m_ui->helpList->addItem(tr("Nobody: every child is getting on."));

    // The child shown before is kept by key across a refresh, else the first child; with no
    // children the chooser stays empty and readChild is never reached.
    const QString wanted = currentChildKey();
    m_filling = true;
    m_ui->childChooser->clear();
    for (const ClassProgress::ChildRow &child : m_class.children())
        m_ui->childChooser->addItem(DisplayText::childName(child.name), child.key);
    m_ui->childChooser->setCurrentIndex(std::max(0, m_ui->childChooser->findData(wanted)));
    m_filling = false;

    if (m_class.children().isEmpty()) {
        showProblem(
            tr("No answers from the class %1 on the class server yet.").arg(m_class.className()));
        return;
    }
    m_ui->pages->setCurrentWidget(m_ui->contentPage);
    // %n picks the plural form for the number of children.
    statusBar()->showMessage(tr("Class %1: %n child(ren)", nullptr, int(m_class.children().size()))
                                 .arg(m_class.className()));
    readChild();
}

void ClassWindow::showChild(const QString &childKey, const ChildHistory &history)
{
    // A reply for a child no longer chosen is dropped, since the choice may have moved on while
    // the read was under way.
    if (childKey != currentChildKey())
        return;
    // The child's progress feeds the tests table, the trend charts and the child grid below.
    m_child = ChildProgress(history);
    m_testsModel->setTests(m_child.tests());
    m_ui->childTestsTable->resizeColumnsToContents();

    // The previous child's trend charts are direct children of the container and are deleted
    // before the new ones are added.
    const QList<TrendChart *> old =
        m_ui->childTrendsCharts->findChildren<TrendChart *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(old);
    const qint64 to = m_platform.clock.now().toMSecsSinceEpoch();
    // The charts run from a start ChildProgress derives from the period's start, told whether the
    // period is All, up to now.
    const qint64 from = m_child.trendsFromMs(
        ClassProgress::spans(currentPeriod(), m_platform.clock.now()).periodFromMs,
        currentPeriod() == Period::All);
    for (const ChildProgress::Trend &trend : m_child.trends())
        m_ui->childTrendsLayout->addWidget(
            new TrendChart(trend, from, to, m_ui->childTrendsCharts));

    const QString mode = m_ui->childFactModeChooser->currentText();
    {
        const QSignalBlocker blocker(m_ui->childFactModeChooser);
        m_ui->childFactModeChooser->clear();
        for (const FactGrid &grid : m_child.factGrids())
            m_ui->childFactModeChooser->addItem(DisplayText::modeName(grid.kind()));
        m_ui->childFactModeChooser->setCurrentIndex(
            std::max(0, m_ui->childFactModeChooser->findText(mode)));
    }
    showChildGrid(m_ui->childFactModeChooser->currentIndex());
}

void ClassWindow::showClassGrid(int index)
{
    // An empty chooser gives index -1, which shows an empty grid and clears the axis text.
    if (index < 0 || index >= m_class.grids().size()) {
        m_classFactModel->setGrid(ClassProgress::Grid());
        m_ui->factAxes->clear();
        return;
    }
    const ClassProgress::Grid &grid = m_class.grids()[index];
    m_classFactModel->setGrid(grid);
    m_ui->factAxes->setText(
        tr("Rows: %1. Columns: %2. Children: %3.")
            .arg(FactGrid::rowTitle(grid.kind), FactGrid::columnTitle(grid.kind))
            .arg(grid.children));
}

void ClassWindow::showChildGrid(int index)
{
    if (index < 0 || index >= m_child.factGrids().size()) {
        m_childFactModel->setGrid(FactGrid());
        return;
    }
    m_childFactModel->setGrid(m_child.factGrids()[index]);
}

void ClassWindow::showChildOf(const QModelIndex &index)
{
    // The index is the proxy's, but its data comes from the source, and ChildKeyRole is on every
    // cell, so activating any column opens that child.
    const QString key = index.data(ClassTableModel::ChildKeyRole).toString();
    const int found = m_ui->childChooser->findData(key);
    if (found >= 0)
        m_ui->childChooser->setCurrentIndex(found);
    m_ui->views->setCurrentWidget(m_ui->childTab);
}

void ClassWindow::showProblem(const QString &text)
{
    m_ui->message->setText(text);
    m_ui->pages->setCurrentWidget(m_ui->messagePage);
}

QString ClassWindow::periodText() const
{
    const Period period = currentPeriod();
    // All has no start date to print, so it gets its own wording.
    if (period == Period::All)
        return tr("all tests recorded");
    const QDateTime now = m_platform.clock.now();
    return tr("%1, %2 to %3")
        .arg(Periods::title(period), DisplayText::date(Periods::startMs(period, now)),
             DisplayText::date(now.toMSecsSinceEpoch()));
}

QString ClassWindow::suggestedPath(const QString &what, const QString &suffix) const
{
    // The file name is suggested from the class name, what is saved and the clock's current time.
    return ReportFiles::suggestedPath(tr("Class %1").arg(m_class.className()), what,
                                      m_platform.clock.now(), suffix);
}

void ClassWindow::exportCsv()
{
    const QString path = m_platform.saveDialog.saveFileName(
        this, tr("Export Class as CSV"), suggestedPath(tr("children"), QStringLiteral("csv")),
        tr("CSV files (*.csv)"));
    // An empty path ends the export without writing anything.
    if (path.isEmpty())
        return;
    QString error;
    if (!ReportFiles::saveBytes(path, ClassExport::childrenCsv(m_class), &error)) {
        reportFailure(
            tr("The file %1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

void ClassWindow::exportPdf()
{
    const QString path = m_platform.saveDialog.saveFileName(
        this, tr("Export Class Report as PDF"), suggestedPath(tr("report"), QStringLiteral("pdf")),
        tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    // The PDF title repeats the report's heading; the report takes its period wording from
    // periodText.
    if (!ReportFiles::savePdf(path, tr("Bexo's Math: class %1").arg(m_class.className()),
                              ClassExport::reportHtml(periodText(), m_class), &error)) {
        reportFailure(
            tr("The report %1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

void ClassWindow::reportFailure(const QString &text)
{
    // Failures are shown in a message box with an OK button, titled like the window.
    m_platform.dialogs.message(text, MessageButtons::Ok, MessageIcon::Exclamation, windowTitle());
}
