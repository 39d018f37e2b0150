/*
 * Passes the request straight to QFileDialog's static save dialog, which returns an empty path on
 * cancel.
 */
#include "progress/QtSaveDialog.h"

#include <QFileDialog>

QString QtSaveDialog::saveFileName(QWidget *parent, const QString &caption,
                                   const QString &suggestedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}
