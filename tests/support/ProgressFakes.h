#pragma once

#include "progress/PrintDialog.h"
#include "progress/SaveDialog.h"
#include "progress/WallClock.h"

#include <QList>
#include <QPrinter>
#include <QQueue>
#include <QString>

// A clock the test sets by hand.
class FakeWallClock : public WallClock
{
public:
    QDateTime time;
    QDateTime now() const override { return time; }
};

// Save dialogs answered from a script: each takes the next queued path; with none queued the
// user cancels. What each dialog offered is recorded.
class ScriptedSaveDialog : public SaveDialog
{
public:
    struct Asked
    {
        QString caption;
        QString suggestedPath;
        QString filter;
    };
    QQueue<QString> answers;
    QList<Asked> asked;

    QString saveFileName(QWidget *, const QString &caption, const QString &suggestedPath,
                         const QString &filter) override
    {
        asked.append({caption, suggestedPath, filter});
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
};

// A print dialog whose user either cancels or picks a printer that writes a PDF file, so a test
// can read what was printed.
class ScriptedPrintDialog : public PrintDialog
{
public:
    bool accept = true;
    QString outputFile;
    int shown = 0;

    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        ++shown;
        if (!accept)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        return true;
    }
};
