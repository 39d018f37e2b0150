/*
 * The concrete SaveDialog, whose only override forwards its arguments unchanged to QFileDialog.
 */
#pragma once

#include "progress/SaveDialog.h"

// QFileDialog's save dialog.
class QtSaveDialog : public SaveDialog
{
public:
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                         const QString &filter) override;
};
