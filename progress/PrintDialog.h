#pragma once

class QPrinter;
class QWidget;

// Lets the user choose a printer and its settings before a report is printed.
class PrintDialog
{
public:
    virtual ~PrintDialog() = default;
    // Sets up printer as the user chose; false when the user cancelled.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent) = 0;
};
