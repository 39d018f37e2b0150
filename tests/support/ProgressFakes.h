#pragma once

#include "progress/PrintDialog.h"
#include "progress/ProgressPlatform.h"
#include "progress/SaveDialog.h"
#include "progress/WallClock.h"
#include "support/ScriptedDialogs.h"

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

// The progress program's outside world for one window test, all of it scripted: the dialogs, the
// save and print dialogs and a clock set to now, with the program's settings file and the
// practice program's at the paths given.
struct FakeProgressPlatform
{
    FakeProgressPlatform(const QString &settingsPath, const QString &practiceSettingsPath,
                         const QDateTime &now)
        : platform{dialogs, clock, saveDialog, printDialog, settingsPath, practiceSettingsPath}
    {
        clock.time = now;
    }
    FakeProgressPlatform(const FakeProgressPlatform &) = delete;
    FakeProgressPlatform &operator=(const FakeProgressPlatform &) = delete;

    ScriptedDialogs dialogs;
    FakeWallClock clock;
    ScriptedSaveDialog saveDialog;
    ScriptedPrintDialog printDialog;
    ProgressPlatform platform;
};
