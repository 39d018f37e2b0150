#include "history/HistorySchema.h"
#include "platform/QtDialogs.h"
#include "progress/ProgressPlatform.h"
#include "progress/ProgressWindow.h"
#include "progress/QtPrintDialog.h"
#include "progress/QtSaveDialog.h"
#include "progress/SystemWallClock.h"
#include "settings/SettingsStore.h"

#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QSettings>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZizodAved"));
    QApplication::setApplicationName(QStringLiteral("ZizodAvedProgress"));
    QApplication::setApplicationVersion(Version::text());
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.ZizodAved.Progress"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ZizodAved.png")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows how a child is getting on in Bexo's Math: the tests, the trends "
                       "and which facts are fluent, from the answer history."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption historyOption(QStringLiteral("history"),
                                           QStringLiteral("Read the answer history in <file>."),
                                           QStringLiteral("file"));
    parser.addOption(historyOption);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The answer history to read (the same as "
                                                "--history); the user's own when left out."),
                                 QStringLiteral("[file]"));
    parser.process(app);

    QString historyPath = HistorySchema::userFilePath();
    if (parser.isSet(historyOption))
        historyPath = parser.value(historyOption);
    else if (!parser.positionalArguments().isEmpty())
        historyPath = parser.positionalArguments().constFirst();

    QtDialogs dialogs;
    SystemWallClock clock;
    QtSaveDialog saveDialog;
    QtPrintDialog printDialog;
    const QString settingsPath =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QApplication::organizationName(),
                  QApplication::applicationName())
            .fileName();
    ProgressPlatform platform{dialogs,     clock,        saveDialog,
                              printDialog, settingsPath, SettingsStore::userFilePath()};

    ProgressWindow window(platform, historyPath);
    window.show();
    return app.exec();
}
