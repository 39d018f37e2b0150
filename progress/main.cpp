/*
 * Starts the progress viewer. It sets the application's names, language, version and icon, then
 * reads the command line to choose which answer history to open. Next it builds the dialog, clock
 * and settings services into one ProgressPlatform. Finally it shows the ProgressWindow for that
 * history and runs the event loop until the program quits.
 */
#include "history/HistorySchema.h"
#include "platform/QtDialogs.h"
#include "platform/Translations.h"
#include "platform/WindowStyle.h"
#include "progress/ProgressPlatform.h"
#include "progress/ProgressWindow.h"
#include "progress/QtPrintDialog.h"
#include "progress/QtSaveDialog.h"
#include "progress/SystemWallClock.h"
#include "settings/SettingsStore.h"

#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QSettings>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // These names must be set before the QSettings below is made, because its file path is built
    // from them.
    QApplication::setOrganizationName(QStringLiteral("ZizodAved"));
    QApplication::setApplicationName(QStringLiteral("ZizodAvedProgress"));
    // The desktop's language, before any text is made, the command line's help included. The CSV
    // files keep their English column names whatever it is.
    const Translations translations(QStringLiteral("zizodavedprogress"),
                                    QLocale::system().uiLanguages());
    QApplication::setApplicationVersion(Version::text());
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIZOD_APP_ID));
    QApplication::setWindowIcon(WindowStyle::programIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Shows how a child is getting on in Bexo's Math: the tests, "
                "the trends and which facts are fluent, from the answer "
                "history."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption historyOption(
        QStringLiteral("history"),
        QCoreApplication::translate("main", "Read the answer history in <file>."),
        QCoreApplication::translate("main", "file"));
    parser.addOption(historyOption);
    parser.addPositionalArgument(
        QCoreApplication::translate("main", "file"),
        QCoreApplication::translate("main", "The answer history to read (the same as "
                                            "--history); the user's own when left out."),
        QCoreApplication::translate("main", "[file]"));
    parser.process(app);

    // The --history option takes precedence over a positional file, and only the first positional
    // file is used. If neither is given, the user's own history file is read.
    QString historyPath = HistorySchema::userFilePath();
    if (parser.isSet(historyOption))
        historyPath = parser.value(historyOption);
    else if (!parser.positionalArguments().isEmpty())
        historyPath = parser.positionalArguments().constFirst();

    // These services are declared before the window, so they are destroyed after it.
    QtDialogs dialogs;
    SystemWallClock clock;
    QtSaveDialog saveDialog;
    QtPrintDialog printDialog;
    // The QSettings object here is a temporary, used only to learn where a user-scope INI file for
    // this program would be stored.
    const QString settingsPath =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QApplication::organizationName(),
                  QApplication::applicationName())
            .fileName();
    ProgressPlatform platform{dialogs,     clock,        saveDialog,
                              printDialog, settingsPath, SettingsStore::userFilePath()};

    ProgressWindow window(platform, historyPath);
    window.show();
    // The event loop's result becomes the program's exit status.
    return app.exec();
}
