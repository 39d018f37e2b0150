#pragma once

#include "progress/PrintDialog.h"

// QPrintDialog over the window that prints.
class QtPrintDialog : public PrintDialog
{
public:
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;
};
