#pragma once

#include "history/HistoryReader.h"
#include "progress/ChildProgress.h"
#include "progress/Period.h"
#include "progress/ProgressPlatform.h"
#include "settings/SettingsStore.h"

#include <QMainWindow>
#include <QSettings>

#include <memory>

class ChildPreferences;
class FactGridModel;
class HistoryWatcher;
class QPagedPaintDevice;
class QSortFilterProxyModel;
class TestsTableModel;

namespace Ui {
class ProgressWindow;
}

// The progress program's window: a child and a period to choose, and the child's tests, trends
// and fact grids for that period, kept up to date while the practice program records answers.
// It only ever reads the history.
class ProgressWindow : public QMainWindow
{
    Q_OBJECT
public:
    ProgressWindow(ProgressPlatform &platform, const QString &historyPath,
                   QWidget *parent = nullptr);
    ~ProgressWindow() override;

    // Reopens the history and shows it afresh, keeping the child, period and view chosen.
    void refresh();

    // What the views show now.
    const ChildProgress &progress() const { return m_progress; }
    QString currentChildKey() const;
    Period currentPeriod() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpActions();
    void setUpLegend();
    void restoreChoices();
    // Reads the list of children and shows the one chosen; false when the history cannot be
    // shown (the reason is on the message page).
    bool loadChildren();
    void showChild();
    // The parent's choices for the child on show, and a change of them.
    void showChildChoices();
    void setReadAloud(bool on);
    void showWeakFactsFirst(bool on);
    void setWeakFactsFirst(int index);
    void reportUnsaved(const ChildPreferences &preferences);
    void showLeftOut(const ChildHistory &history);
    void showTests();
    void showTrends();
    void showFacts();
    void showFactGrid(int index);
    void showProblem(const QString &text);
    void historyChanged();
    void rememberChoices();

    // The times tables the practice program's settings allow, up to this number.
    int timesTableLevel() const;
    qint64 periodStartMs() const;
    QString childName() const;
    QString periodText() const;
    QString suggestedPath(const QString &what, const QString &suffix) const;
    void exportCsv(bool answers);
    void exportPdf();
    void print();
    bool renderReport(QPagedPaintDevice &device);
    void reportFailure(const QString &text);

    std::unique_ptr<Ui::ProgressWindow> m_ui;
    ProgressPlatform &m_platform;
    QSettings m_settings;
    SettingsStore m_practiceSettings;
    HistoryReader m_reader;
    HistoryWatcher *m_watcher = nullptr;
    std::optional<qint64> m_dataVersion;
    ChildProgress m_progress;
    TestsTableModel *m_testsModel = nullptr;
    QSortFilterProxyModel *m_testsSorted = nullptr;
    FactGridModel *m_factModel = nullptr;
    // While the choosers are filled by the program, their change signals are not the user's.
    bool m_filling = false;
};
