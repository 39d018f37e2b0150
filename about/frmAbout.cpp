#include "about/frmAbout.h"

frmAbout::frmAbout(Platform &platform, SoundEffects &sounds, const ProgramState &state,
                   QWidget *parent)
    : QDialog(parent), m_platform(platform), m_sounds(sounds), m_state(state)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void frmAbout::Form_Load() {}
void frmAbout::HTTP_Click() {}
void frmAbout::cmdOK_Click()
{
    close();
}
