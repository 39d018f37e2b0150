#pragma once

#include "platform/Dialogs.h"

// Dialogs shown with QMessageBox and QInputDialog over the active window.
class QtDialogs : public Dialogs
{
public:
    MessageAnswer message(const QString &text, MessageButtons buttons, MessageIcon icon,
                          const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;
};
