// What the program does to show its first window sooner and to stay quiet while it waits: work put
// off until the first window is drawn, the practice window built while the name prompt waits, the
// prompt's button icons without a theme search bound to fail, and no timer or thread woken by an
// idle window.

#include "platform/BuiltInIconStyle.h"
#include "platform/FirstDrawing.h"
#include "platform/WindowStyle.h"
#include "practice/MathForm.h"
#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include <QColorSpace>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every timer event of the application and who it went to, while it exists.
class TimerEvents : public QObject
{
public:
    TimerEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }

    QList<QObject *> receivers;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            receivers.append(watched);
        return false;
    }
};

// How often Qt's pool threads have gone to sleep so far: each wake-up ends in one more.
qint64 poolThreadSleeps()
{
    qint64 sleeps = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (!name.open(QIODevice::ReadOnly) || !name.readAll().startsWith("Thread (pooled)"))
            continue;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                sleeps += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return sleeps;
}

bool isWithin(const QObject *object, const QObject *ancestor)
{
    for (; object; object = object->parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

// The pixels alone, in one format: two images compare equal when they look the same.
QImage pixels(const QImage &image)
{
    QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    plain.setColorSpace(QColorSpace());
    plain.setDevicePixelRatio(1.0);
    return plain;
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // First, while this program has drawn no window yet.
    void workWaitsForTheFirstDrawing();
    void practiceControlsBuiltBesideThePrompt_data();
    void practiceControlsBuiltBesideThePrompt();
    void promptButtonsLookAsWithTheStyleItself_data();
    void promptButtonsLookAsWithTheStyleItself();
    void programIconIsTheIconFile();
    void idleWindowWakesNothing();
};

void tst_Startup::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Startup::cleanup()
{
    verifyNoWindowsLeft();
}

void tst_Startup::workWaitsForTheFirstDrawing()
{
    QObject context;
    int ran = 0;
    FirstDrawing::then(&context, [&ran] { ++ran; });
    QTest::qWait(100);
    QCOMPARE(ran, 0);

    {
        QWidget window;
        window.show();
        QTRY_COMPARE(ran, 1);
    }

    // Once a window has been drawn, from the event loop, and not for a context that is gone.
    FirstDrawing::then(&context, [&ran] { ++ran; });
    QCOMPARE(ran, 1);
    QTRY_COMPARE(ran, 2);
    {
        QObject gone;
        FirstDrawing::then(&gone, [&ran] { ran += 10; });
    }
    QTest::qWait(50);
    QCOMPARE(ran, 2);
}

void tst_Startup::practiceControlsBuiltBesideThePrompt_data()
{
    QTest::addColumn<bool>("eventsWhilePrompting");
    QTest::addColumn<QString>("storedSign");

    // At start-up the prompt's own event loop builds them once it is drawn.
    QTest::newRow("built while the prompt waits") << true << QStringLiteral("X");
    // Answered before the event loop ever ran: built as the test starts.
    QTest::newRow("built when the prompt is answered") << false << QStringLiteral("/");
    // The stored sign is shown as it is, even when it is none of the four.
    QTest::newRow("empty sign") << true << QString("");
    QTest::newRow("unknown sign") << false << QStringLiteral("?");
}

void tst_Startup::practiceControlsBuiltBesideThePrompt()
{
    QFETCH(bool, eventsWhilePrompting);
    QFETCH(QString, storedSign);
    TestWorld world;
    world.store.SaveSetting(QStringLiteral("Setup"), QStringLiteral("LastOperation"), storedSign);
    MathForm form(world.platform, world.store, world.log, world.sounds, world.history,
                  MathForm::Controls::AfterFirstDrawing);
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("Sign")));

    bool builtWhilePrompting = false;
    world.dialogs.onShow = [&](const ScriptedDialogs::Shown &) {
        if (eventsWhilePrompting)
            QVERIFY(
                QTest::qWaitFor([&] { return form.findChild<QLabel *>(QStringLiteral("Sign")); }));
        builtWhilePrompting = form.findChild<QLabel *>(QStringLiteral("Sign")) != nullptr;
    };
    world.dialogs.queueInput(QStringLiteral("Kim"));
    form.Form_Load();
    QCOMPARE(builtWhilePrompting, eventsWhilePrompting);

    QCOMPARE(child<QLabel>(&form, QStringLiteral("Sign"))->text(), storedSign);
    QCOMPARE(form.windowTitle(), QStringLiteral("Bexo's Math - Current User: Kim"));
    QCOMPARE(child<QLabel>(&form, QStringLiteral("Right"))->text(), QStringLiteral("0"));
    QVERIFY(child<QPushButton>(&form, QStringLiteral("Check"))->isEnabled());
    form.close();
    QCOMPARE(world.store.GetSetting(QStringLiteral("Setup"), QStringLiteral("LastOperation")),
             storedSign);
}

void tst_Startup::promptButtonsLookAsWithTheStyleItself_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("themeHasButtonIcons");

    // Whatever theme this platform names, if any.
    QTest::newRow("platform's theme") << QString() << false;
    // The bare base theme: the style's own images, without the search.
    QTest::newRow("hicolor") << QStringLiteral("hicolor") << false;
    // A theme of its own for the buttons is still asked, and its icons win.
    QTest::newRow("theme with button icons") << QStringLiteral("buttons") << true;
}

void tst_Startup::promptButtonsLookAsWithTheStyleItself()
{
    QFETCH(QString, theme);
    QFETCH(bool, themeHasButtonIcons);
    const QString oldTheme = QIcon::themeName();
    const QStringList oldPaths = QIcon::themeSearchPaths();
    QTemporaryDir themes;
    if (!theme.isEmpty()) {
        QVERIFY(QDir(themes.path()).mkpath(theme + QStringLiteral("/16x16/actions")));
        QFile index(themes.filePath(theme + QStringLiteral("/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=" + theme.toUtf8() +
                    "\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        if (themeHasButtonIcons) {
            QImage red(16, 16, QImage::Format_ARGB32);
            red.fill(Qt::red);
            for (const char *name : {"dialog-ok", "dialog-cancel"}) {
                QVERIFY(red.save(themes.filePath(theme + QStringLiteral("/16x16/actions/") +
                                                 QLatin1String(name) + QStringLiteral(".png"))));
            }
        }
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(theme);
    }
    const auto restoreTheme = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(oldPaths);
        QIcon::setThemeName(oldTheme);
    });

    // OK and Cancel as the prompt has them, drawn off screen; with icons or without.
    const auto drawButtons = [](bool withIcons) {
        QWidget row;
        QPushButton ok(QStringLiteral("OK"), &row);
        QPushButton cancel(QStringLiteral("Cancel"), &row);
        cancel.move(100, 0);
        if (withIcons) {
            ok.setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
            cancel.setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
        }
        ok.resize(ok.sizeHint());
        cancel.resize(cancel.sizeHint());
        row.resize(200, 40);
        return pixels(row.grab().toImage());
    };
    const auto promptSize = [] {
        QInputDialog prompt;
        prompt.setLabelText(QStringLiteral("Please Enter Your Name:"));
        prompt.setTextValue(QStringLiteral("Kim"));
        prompt.show();
        return prompt.size();
    };
    const QString styleName = QApplication::style()->name();
    const QImage plain = drawButtons(true);
    const QSize plainPrompt = promptSize();
    QVERIFY(plain != drawButtons(false));

    QApplication::setStyle(new BuiltInIconStyle);
    const QImage ours = drawButtons(true);
    const QSize oursPrompt = promptSize();
    const QIcon ok = QApplication::style()->standardIcon(QStyle::SP_DialogOkButton);
    QApplication::setStyle(QStyleFactory::create(styleName));

    QVERIFY(!ok.isNull());
    QCOMPARE(ok.pixmap(16).toImage().pixelColor(8, 8) == QColor(Qt::red), themeHasButtonIcons);
    QVERIFY(ours == plain);
    QCOMPARE(oursPrompt, plainPrompt);
}

void tst_Startup::programIconIsTheIconFile()
{
    const QIcon icon = WindowStyle::programIcon();
    const QIcon file(QStringLiteral(":/ZizodAved.png"));
    QCOMPARE(icon.availableSizes(), file.availableSizes());
    const QSize size = file.availableSizes().value(0);
    QVERIFY(size.isValid());
    QCOMPARE(icon.pixmap(size, 1.0).toImage(), file.pixmap(size, 1.0).toImage());
}

void tst_Startup::idleWindowWakesNothing()
{
    TestWorld world;
    world.dialogs.queueInput(QStringLiteral("Kim"));
    MathForm form(world.platform, world.store, world.log, world.sounds, world.history);
    form.Form_Load();
    QVERIFY(showActive(&form));
    auto *answerBox = child<QLineEdit>(&form, QStringLiteral("TheAnswer"));
    // Whatever showing the window set going has settled.
    QTest::qWait(300);

    // The focus on a button, as the window shows: nothing at all.
    QCOMPARE(focusName(), QStringLiteral("Check"));
    {
        TimerEvents timers;
        const qint64 sleeps = poolThreadSleeps();
        QTest::qWait(1500);
        QCOMPARE(timers.receivers.size(), 0);
        // At most fewer, should an idle pool thread have ended meanwhile.
        QVERIFY(poolThreadSleeps() <= sleeps);
    }

    // The caret in the answer box: its blinking, and nothing else.
    answerBox->setFocus();
    const int flashMs = QApplication::cursorFlashTime();
    QVERIFY(flashMs > 0);
    TimerEvents timers;
    const qint64 sleeps = poolThreadSleeps();
    QTest::qWait(2 * flashMs + 200);
    QVERIFY2(timers.receivers.size() >= 3, qPrintable(QString::number(timers.receivers.size())));
    for (const QObject *receiver : std::as_const(timers.receivers))
        QVERIFY2(isWithin(receiver, answerBox), receiver->metaObject()->className());
    // Not asserted: Qt 6.4's raster engine hands every blend of 96 or more spans to its thread
    // pool, and the caret's repaint takes in the box's antialiased left edge (see the README).
    qInfo("pool thread wake-ups in %d caret blinks: %lld", int(timers.receivers.size()),
          poolThreadSleeps() - sleeps);
    form.close();
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
