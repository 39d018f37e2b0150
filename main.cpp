#include "history/AnswerHistory.h"
#include "log/ActivityLog.h"
#include "log/LogLocation.h"
#include "platform/Platform.h"
#include "platform/QtDialogs.h"
#include "platform/QtProcessLauncher.h"
#include "platform/QtUrlOpener.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/WindowStyle.h"
#include "practice/MathForm.h"
#include "settings/SettingsStore.h"
#include "sound/SoundEffects.h"
#include "sound/SoundPlayer.h"
#include "sound/WaveFolder.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZizodAved"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ZizodAved.png")));
    WindowStyle::installWindowRoles();
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIZOD_APP_ID));

    QtDialogs dialogs;
    SystemClock clock;
    SystemRandom random;
    QtProcessLauncher processes;
    QtUrlOpener urls;
    SoundPlayer player;
    const QString programFolder = QApplication::applicationDirPath();
    const QString logFile = LogLocation::forCurrentUser(programFolder);
    Platform platform{dialogs, clock, random, processes, urls, player, programFolder, logFile};

    SettingsStore store(SettingsStore::userFilePath());
    ActivityLog log;
    SoundEffects sounds(player, WaveFolder::choose(programFolder));

    AnswerHistory history(AnswerHistory::userFilePath());

    MathForm form(platform, store, log, sounds, history);
    form.Form_Load();
    // Declining another test at the end of the first one ends the program before it shows.
    if (form.isUnloaded())
        return 0;
    form.show();
    return app.exec();
}
