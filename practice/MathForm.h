#pragma once

#include "history/HistoryRecorder.h"
#include "practice/ProblemReader.h"
#include "practice/ProblemSource.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class ActivityLog;
class AnswerHistory;
class frmAbout;
class Options;
class SettingsStore;
class SoundEffects;
struct Platform;
enum class Mode;

namespace Ui {
class MathForm;
}

// The practice window: poses one problem at a time, checks the typed answers, runs the tests and
// owns the activity log from start-up to shutdown. The problem on show, the counters and the mode
// are the texts of its controls.
class MathForm : public QWidget
{
    Q_OBJECT
public:
    // When the window's controls are built: at once, or once the program's first window (the name
    // prompt, at start-up) has been drawn, or sooner where they are needed sooner.
    enum class Controls { Now, AfterFirstDrawing };

    MathForm(Platform &platform, SettingsStore &store, ActivityLog &log, SoundEffects &sounds,
             AnswerHistory &history, Controls controls = Controls::Now, QWidget *parent = nullptr);
    ~MathForm() override;

    // Start-up: restores the mode and the sounds switch, opens the log and starts the first test.
    // Runs before the window is first shown; the first test may already end the program.
    void Form_Load();
    // Whether the window has been closed for good (its log closed, its mode saved).
    bool isUnloaded() const { return m_unloaded; }

signals:
    // A test started under a newly typed name; the settings window signs its records with it.
    void userNameChanged(const QString &userName);

private slots:
    void Check_Click();
    void Plus_Click();
    void Minus_Click();
    void Multiply_Click();
    void Division_Click();
    void Setup_Click();
    void ViewLog_Click();

    // The settings window saved new settings: they apply from the next problem on.
    void applySettings(bool soundsOn, qint16 problemCount);
    void showAbout();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    // The caption of Sign, also before the controls are built.
    QString sign() const;
    void OpenLogFile();
    void resetCounters();
    void NextProblem(QString &ProblemType);
    void StartTest();
    // The problems of a test starting for the child in the mode named modeName; whether it
    // follows the review plan.
    bool chooseProblems(const QString &modeName);
    void FinishTest();
    void Form_Unload();
    void changeMode(Mode mode);
    void writeLog(const QString &record);
    // A record, or the answer history, could not be written: each said once, practice goes on.
    void logLost(const QString &path);
    void historyLost(const QString &path, const QString &reason);

    std::unique_ptr<Ui::MathForm> m_ui;
    Platform &m_platform;
    SettingsStore &m_store;
    ActivityLog &m_log;
    SoundEffects &m_sounds;
    HistoryRecorder m_history;
    ProblemReader m_reader;
    // Where the test's problems come from: at random, or the review plan a parent chose.
    std::unique_ptr<ProblemSource> m_problems;

    // The state of the test under way; the counters and the problem live in the controls.
    qint16 m_problemNumber = 0;
    qint16 m_problemCount = 0;
    float m_testStartTime = 0.0f; // seconds since midnight
    QString m_userName;

    // The mode sign read at start-up, until there is a Sign label to hold it.
    std::optional<QString> m_signBeforeControls;
    QPointer<Options> m_options;
    QPointer<frmAbout> m_about;
    bool m_unloaded = false;
    bool m_shownOnce = false;
};
