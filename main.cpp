#include "history/AnswerHistory.h"
#include "history/ClassDelivery.h"
#include "log/ActivityLog.h"
#include "log/LogLocation.h"
#include "platform/BuiltInIconStyle.h"
#include "platform/Platform.h"
#include "platform/QtDialogs.h"
#include "platform/QtProcessLauncher.h"
#include "platform/QtSpeaker.h"
#include "platform/QtUrlOpener.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/Translations.h"
#include "platform/WindowStyle.h"
#include "practice/MathForm.h"
#include "settings/SettingsStore.h"
#include "sound/SoundEffects.h"
#include "sound/SoundLoader.h"
#include "sound/WaveFolder.h"

#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZizodAved"));
    // The desktop's language, before any text is made; the log stays in English whatever it is.
    const Translations translations(QStringLiteral("zizodaved"), QLocale::system().uiLanguages());
    QApplication::setApplicationVersion(Version::text());

    // --help and --version answer and end the program before any window; it has no options of
    // its own.
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Bexo's Math: arithmetic practice for children, one sum at a "
                "time."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    // Before the first window, whose OK and Cancel buttons ask it for their icons.
    QApplication::setStyle(new BuiltInIconStyle);
    QApplication::setWindowIcon(WindowStyle::programIcon());
    WindowStyle::installWindowRoles();
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIZOD_APP_ID));

    const QString programFolder = QApplication::applicationDirPath();
    QtDialogs dialogs;
    SystemClock clock;
    SystemRandom random;
    QtProcessLauncher processes;
    QtUrlOpener urls;
    SoundLoader player(SoundLoader::modulePathFor(programFolder));
    // Nothing of the speech engine is loaded unless some child hears the problems read aloud.
    QtSpeaker speaker;
    const QString logFile = LogLocation::forCurrentUser(programFolder);
    Platform platform{dialogs, clock, random, processes, urls, speaker, programFolder, logFile};

    SettingsStore store(SettingsStore::userFilePath());
    ActivityLog log;
    SoundEffects sounds(player, WaveFolder::choose(programFolder));

    AnswerHistory history(AnswerHistory::userFilePath());
    // A school's class server, when its administrator configured one: the courier delivers on
    // a thread of its own, and settings that cannot be used are told once, to whoever starts
    // the program.
    ClassDelivery delivery(
        history, ClassServerConfig::systemFilePath(), [&dialogs](const QString &problem) {
            dialogs.message(problem, MessageButtons::Ok, MessageIcon::Exclamation,
                            WindowStyle::displayTitle());
        });
    QTimer::singleShot(0, [&delivery] { delivery.start(); });

    MathForm form(platform, store, log, sounds, history, MathForm::Controls::AfterFirstDrawing);
    form.Form_Load();
    // Declining another test at the end of the first one ends the program before it shows.
    if (form.isUnloaded())
        return 0;
    form.show();
    return app.exec();
}
