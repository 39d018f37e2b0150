#pragma once

#include "history/ClassServerLogin.h"
#include "progress/ChildProgress.h"
#include "progress/ClassProgress.h"
#include "progress/Period.h"
#include "progress/ProgressPlatform.h"

#include <QMainWindow>
#include <QSettings>

#include <memory>

class ClassFactGridModel;
class ClassSession;
class ClassTableModel;
class FactGridModel;
class QPagedPaintDevice;
class QProgressBar;
class QSortFilterProxyModel;
class TestsTableModel;

namespace Ui {
class ClassWindow;
}

// A teacher's view of a class on the class server, beside the home window: the children with
// this week's tests, percentage right and fluent facts, the class's fact grids, who needs help,
// and one child's own views. Everything is read through a ClassSession, so the window stays
// responsive while the server is slow or away; a bar in the status bar shows a reading on its way.
class ClassWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ClassWindow(ProgressPlatform &platform, QWidget *parent = nullptr);
    ~ClassWindow() override;

    // Asks for the login and connects; false when the teacher cancelled.
    bool chooseServer();
    // Connects with a login and its password, and shows the remembered class (or the first).
    void connectTo(const ClassServerLogin &login, const QString &password);

    const ClassProgress &classProgress() const { return m_class; }
    const ChildProgress &childProgress() const { return m_child; }
    QString currentChildKey() const;
    // Whether a reading is on its way.
    bool busy() const;

    // Opens a class window over parent after asking for the login; nothing when cancelled.
    static ClassWindow *open(ProgressPlatform &platform, QWidget *parent);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void readClass();
    void readChild();
    void showClass(const ClassSnapshot &snapshot);
    void showChild(const QString &childKey, const ChildHistory &history);
    void showClassGrid(int index);
    void showChildGrid(int index);
    void showProblem(const QString &text);
    void showChildOf(const QModelIndex &index);
    void exportCsv();
    void exportPdf();
    QString periodText() const;
    Period currentPeriod() const;
    QString suggestedPath(const QString &what, const QString &suffix) const;
    void reportFailure(const QString &text);

    std::unique_ptr<Ui::ClassWindow> m_ui;
    ProgressPlatform &m_platform;
    QSettings m_settings;
    ClassSession *m_session = nullptr;
    ClassServerLogin m_login;
    ClassProgress m_class;
    ChildProgress m_child;
    ClassTableModel *m_childrenModel = nullptr;
    QSortFilterProxyModel *m_childrenSorted = nullptr;
    ClassFactGridModel *m_classFactModel = nullptr;
    TestsTableModel *m_testsModel = nullptr;
    QSortFilterProxyModel *m_testsSorted = nullptr;
    FactGridModel *m_childFactModel = nullptr;
    QProgressBar *m_busyBar = nullptr;
    bool m_filling = false;
};
