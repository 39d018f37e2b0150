#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class SoundEffects;
struct Platform;
struct ProgramState;

// The About window: the program's title, version, description and dedication.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    frmAbout(Platform &platform, SoundEffects &sounds, const ProgramState &state,
             QWidget *parent = nullptr);

    // Builds the version label and plays the window's sound; runs each time it is created.
    void Form_Load();
    void HTTP_Click();
    void cmdOK_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();

    Platform &m_platform;
    SoundEffects &m_sounds;
    const ProgramState &m_state;

    QLabel *Image1 = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *HTTP = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *cmdOK = nullptr;
};
