#pragma once

#include <QDialog>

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

private:
    Platform &m_platform;
    SoundEffects &m_sounds;
    const ProgramState &m_state;
};
