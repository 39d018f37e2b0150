#pragma once

#include <QWidget>

class ActivityLog;
class PracticeHost;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsStore;
struct Platform;
struct ProgramState;

// The settings window: edits the number ranges, the problem count and the sounds switch, checks
// them before saving, and applies them to the practice window at once.
class Options : public QWidget
{
    Q_OBJECT
public:
    Options(Platform &platform, SettingsStore &store, ActivityLog &log, ProgramState &state,
            PracticeHost &practice, QWidget *parent = nullptr);

    // Fills the boxes from the settings store; runs each time the window is created.
    void Form_Load();

    void MultiLevel_Change();
    void OK_Click();
    void About_Click();
    void ClearLog_Click();

signals:
    // The About button was pressed: whoever owns the About window shows it.
    void aboutRequested();

private:
    void createControls();
    // Sets a box's text as it is, even when it is longer than the box lets the user type.
    void setBoxText(QLineEdit *box, const QString &text);
    void refuse(const QString &message, QLineEdit *focusTarget);

    Platform &m_platform;
    SettingsStore &m_store;
    ActivityLog &m_log;
    ProgramState &m_state;
    PracticeHost &m_practice;

    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *AdditionHigh = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *AdditionLow = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *SubtractionHigh = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *MultiLevel = nullptr;
    QLabel *MultiIE = nullptr;
    QGroupBox *Frame4 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *DivHigh = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *Frame5 = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *NumberOfProblems = nullptr;
    QCheckBox *EnableSound = nullptr;
    QPushButton *ClearLog = nullptr;
    QPushButton *About = nullptr;
    QPushButton *OK = nullptr;
};
