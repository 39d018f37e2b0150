#pragma once

#include <QDialog>

#include <memory>

class SoundEffects;
struct Platform;

namespace Ui {
class frmAbout;
}

// The About window: the program's title, version, description and dedication.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    frmAbout(Platform &platform, SoundEffects &sounds, QWidget *parent = nullptr);
    ~frmAbout() override;

    // Builds the version label and plays the window's sound; runs each time it is created.
    void Form_Load();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void HTTP_Click();
    void cmdOK_Click();

private:
    std::unique_ptr<Ui::frmAbout> m_ui;
    Platform &m_platform;
    SoundEffects &m_sounds;
};
