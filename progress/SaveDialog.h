#pragma once

#include <QString>

class QWidget;

// Asks where to save a file.
class SaveDialog
{
public:
    virtual ~SaveDialog() = default;
    // The path chosen, or the empty text when the user cancelled. filter is a Qt name filter:
    // "CSV files (*.csv)".
    virtual QString saveFileName(QWidget *parent, const QString &caption,
                                 const QString &suggestedPath, const QString &filter) = 0;
};
