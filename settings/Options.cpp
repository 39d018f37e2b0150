#include "settings/Options.h"

Options::Options(Platform &platform, SettingsStore &store, ActivityLog &log, ProgramState &state,
                 PracticeHost &practice, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_platform(platform), m_store(store), m_log(log), m_state(state),
      m_practice(practice)
{
    setObjectName(QStringLiteral("Options"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void Options::Form_Load() {}
void Options::MultiLevel_Change() {}
void Options::OK_Click() {}
void Options::About_Click()
{
    emit aboutRequested();
}
void Options::ClearLog_Click() {}
