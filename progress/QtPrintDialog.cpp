/*
 * Runs a modal QPrintDialog that edits the given printer, and returns true only when the user
 * accepts.
 */
#include "progress/QtPrintDialog.h"

#include <QPrintDialog>

bool QtPrintDialog::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    return dialog.exec() == QDialog::Accepted;
}
