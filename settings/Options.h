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
    Platform &m_platform;
    SettingsStore &m_store;
    ActivityLog &m_log;
    ProgramState &m_state;
    PracticeHost &m_practice;
};
