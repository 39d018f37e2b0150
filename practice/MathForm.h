#pragma once

#include "settings/PracticeHost.h"

#include <QPointer>
#include <QWidget>

class ActivityLog;
class frmAbout;
class Options;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsStore;
class SoundEffects;
struct Platform;
struct ProgramState;

// The practice window: poses one problem at a time, checks the typed answers, runs the tests and
// owns the activity log from start-up to shutdown. The problem on show, the counters and the mode
// are the texts of its controls.
class MathForm : public QWidget, public PracticeHost
{
    Q_OBJECT
public:
    MathForm(Platform &platform, SettingsStore &store, ActivityLog &log, ProgramState &state,
             SoundEffects &sounds, QWidget *parent = nullptr);
    ~MathForm() override;

    // Start-up: restores the mode and the sounds switch, opens the log and starts the first test.
    // Runs before the window is first shown; the first test may already end the program.
    void Form_Load();
    // Whether the window has been closed for good (its log closed, its mode saved).
    bool isUnloaded() const { return m_unloaded; }

    // PracticeHost
    QString modeSign() const override;
    void resetCounters() override;
    void NextProblem(QString &ProblemType) override;
    void OpenLogFile() override;

    void Check_Click();
    void Plus_Click();
    void Minus_Click();
    void Multiply_Click();
    void Division_Click();
    void Setup_Click();
    void ViewLog_Click();

    // The settings window and the About window while they are open.
    Options *optionsWindow() const;
    frmAbout *aboutWindow() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void StartTest();
    void FinishTest();
    void Form_Unload();
    void changeMode(const QString &sign, const QString &modeName);
    void showAbout();
    void writeLog(const QString &record);

    Platform &m_platform;
    SettingsStore &m_store;
    ActivityLog &m_log;
    ProgramState &m_state;
    SoundEffects &m_sounds;

    QGroupBox *ProblemFrame = nullptr;
    QLabel *Number1 = nullptr;
    QLabel *Sign = nullptr;
    QLabel *Number2 = nullptr;
    QLabel *Equals = nullptr;
    QLineEdit *TheAnswer = nullptr;
    QPushButton *Check = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Right = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Wrong = nullptr;
    QGroupBox *Frame1 = nullptr;
    QPushButton *Plus = nullptr;
    QPushButton *Minus = nullptr;
    QPushButton *Multiply = nullptr;
    QPushButton *Division = nullptr;
    QPushButton *Setup = nullptr;
    QPushButton *ViewLog = nullptr;

    QPointer<Options> m_options;
    QPointer<frmAbout> m_about;
    bool m_unloaded = false;
    bool m_shownOnce = false;
};
