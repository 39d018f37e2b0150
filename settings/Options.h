#pragma once

#include <QWidget>

#include <memory>

class ActivityLog;
class QLineEdit;
class SettingsStore;
struct Platform;

namespace Ui {
class Options;
}

// The settings window: edits the number ranges, the problem count and the sounds switch, checks
// them before saving, logs what it saved, and tells whoever listens that new settings apply.
class Options : public QWidget
{
    Q_OBJECT
public:
    Options(Platform &platform, SettingsStore &store, ActivityLog &log, const QString &userName,
            QWidget *parent = nullptr);
    ~Options() override;

    // Fills the boxes from the settings store; runs each time the window is created.
    void Form_Load();

public slots:
    // The name the records of this window are signed with: the user of the test under way.
    void setUserName(const QString &userName);

signals:
    // Save And Exit saved the settings: the sounds switch and the problem count apply at once,
    // and the test goes on from a new first problem.
    void settingsSaved(bool soundsOn, qint16 problemCount);
    // The About button was pressed: whoever owns the About window shows it.
    void aboutRequested();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void MultiLevel_Change();
    void OK_Click();
    void About_Click();
    void ClearLog_Click();

private:
    // Sets a box's text as it is, even when it is longer than the box lets the user type.
    void setBoxText(QLineEdit *box, const QString &text);
    void refuse(const QString &message, QLineEdit *focusTarget);

    std::unique_ptr<Ui::Options> m_ui;
    Platform &m_platform;
    SettingsStore &m_store;
    ActivityLog &m_log;
    QString m_userName;
};
