/*
 * Qt Test cases for the About window, each building its own AboutFixture so every case starts from
 * a fresh TestWorld of fakes. The data-driven cases pair a _data function, which adds one row per
 * control, key or click target, with a body that fetches the row and checks one window against it.
 * Cases that need the loaded state call Form_Load before showing, and each case closes or deletes
 * its window so cleanup() finds no top-level widget left.
 */
#include "about/frmAbout.h"

#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include "platform/WindowStyle.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// An About window over a fresh world.
struct AboutFixture
{
    // Made on the heap and held by QPointer, since closing deletes the window and the pointer then
    // turns null.
    AboutFixture() { window = new frmAbout(world.platform, world.sounds); }
    // Deleting a null pointer does nothing, so a window already closed and deleted is not deleted
    // twice.
    ~AboutFixture() { delete window.data(); }

    template <typename T = QWidget> T *child(const QString &name) const
    {
        return ::child<T>(window, name);
    }
    bool showActive() { return ::showActive(window); }

    TestWorld world;
    QPointer<frmAbout> window;
};

} // namespace

// The About window: its layout, version label, sound, link and closing.
class tst_About : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void picture();
    void version();
    void sound_data();
    void sound();
    void closing_data();
    void closing();
    void link_data();
    void link();
    void linkFromTheKeyboard_data();
    void linkFromTheKeyboard();
};

// Runs after every case, so a case that leaves its window open fails here.
void tst_About::cleanup()
{
    verifyNoWindowsLeft();
}

void tst_About::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");

    // An invalid QColor marks a colour the row leaves unchecked: no text colour comparison, and no
    // filled background expected.
    const QColor none;
    const QColor maroon(128, 0, 0);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // The defaults let most rows give only the rect, caption and size; values are streamed in
    // column order, with underlined before the colours.
    const auto row = [&](const char *name, const char *container, QRect twips, const char *caption,
                         double points, QColor text = QColor(), QColor background = QColor(),
                         bool underlined = false) {
        QTest::newRow(name) << name << container << twips << caption << points << underlined << text
                            << background;
    };
    // Rects are in twips and are turned into pixels by WindowStyle::twipsRect when compared.
    row("lblTitle", "frmAbout", {840, 120, 3285, 480}, "Bexo's Math", 18, maroon);
    row("lblVersion", "frmAbout", {720, 600, 3405, 225}, "Version 1.0", 8.25);
    row("lblDescription", "frmAbout", {120, 960, 4125, 645}, "Simple Arithmetic Generation Program",
        14.25, Qt::black, Qt::white);
    row("Frame1", "frmAbout", {120, 1680, 4095, 1575}, "About The Author", 8.25);
    row("Label1", "Frame1", {120, 360, 3885, 225}, "Written by the Bexo's Math developers", 8.25);
    row("Label3", "Frame1", {120, 600, 3885, 225}, "Created:  December, 1998", 8.25);
    row("Label5", "Frame1", {120, 840, 3855, 255}, "EMail:  zizodaved-dev@example.com", 9, none,
        QApplication::palette().color(QPalette::Active, QPalette::Button));
    row("HTTP", "Frame1", {120, 1080, 3855, 255}, "https://example.com/zizodaved/", 9, blue, none,
        true);
    // Label4's caption is empty, so its accessible name is only required to be non-empty, not
    // equal to the caption.
    row("Label4", "frmAbout", {240, 3360, 3885, 225}, "", 8.25, red);
    row("Label6", "frmAbout", {240, 3600, 3885, 225}, "It was written to promote education.", 8.25,
        red);
    row("Label2", "frmAbout", {240, 3960, 3885, 225}, "To Bexo From Daddy With Love!", 8.25, blue);
}

// Checks one control from its row: parent, place, font, tooltip, accessible name, visibility and
// focus for every control, then the title for the group box or text, alignment, frame and colours
// for a label.
void tst_About::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, underlined);
    QFETCH(QColor, text);
    QFETCH(QColor, background);

    AboutFixture f;
    QWidget *control = f.child(name);
    // The parent is checked by name, so Frame1's labels are placed relative to the frame, not the
    // window.
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(),
             WindowStyle::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // The font must equal what WindowStyle::courierNew builds for the row's size, with HTTP the
    // only underlined one.
    QCOMPARE(control->font(), WindowStyle::courierNew(points, true, underlined));
    QVERIFY(control->toolTip().isEmpty());
    // A screen reader names every control, the labels by what they show.
    const QString spoken = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    if (qobject_cast<QLabel *>(control) && !caption.isEmpty())
        QCOMPARE(spoken, caption);
    else
        QVERIFY(!spoken.isEmpty());
    // isVisibleTo is judged against the window, so this holds before the window itself is shown.
    QVERIFY(control->isVisibleTo(f.window));
    // Only the link takes the focus besides OK, so it can be followed from the keyboard.
    QCOMPARE(control->focusPolicy(), name == u"HTTP" ? Qt::StrongFocus : Qt::NoFocus);
    // Frame1 is the only group box; its caption is its title, and the label checks below do not
    // apply to it.
    if (const auto *frame = qobject_cast<QGroupBox *>(control)) {
        QCOMPARE(frame->title(), caption);
        return;
    }
    const auto *label = qobject_cast<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    // Only the horizontal bits are compared, so any vertical alignment passes.
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    if (text.isValid())
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
    // A filled background is required exactly when the row gives a valid background colour:
    // lblDescription and Label5 fill, the rest must not.
    QCOMPARE(label->autoFillBackground(), background.isValid());
    if (background.isValid())
        QCOMPARE(label->palette().color(QPalette::Window), background);
}

void tst_About::window()
{
    AboutFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("About Bexo's Math"));
    // The size is given in twips and turned into pixels; equal minimum and maximum sizes keep it
    // fixed.
    const QSize size(WindowStyle::pixels(4365), WindowStyle::pixels(4875));
    QCOMPARE(f.window->size(), size);
    QCOMPARE(f.window->minimumSize(), size);
    QCOMPARE(f.window->maximumSize(), size);
    QCOMPARE(f.window->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Closing deletes the window, which the fixture's QPointer relies on.
    QVERIFY(f.window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(f.window->windowModality(), Qt::NonModal);

    auto *ok = f.child<QPushButton>("cmdOK");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->geometry(), WindowStyle::twipsRect(1560, 4320, 1260, 465));
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->testAttribute(Qt::WA_SetFont));
    QCOMPARE(ok->font(), f.window->font());

    // Always at the same place on the screen, not centred over anything.
    QVERIFY(f.showActive());
    // The expected spot is counted in pixels from the primary screen's corner, so it holds on any
    // screen layout.
    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    QCOMPARE(f.window->geometry().topLeft(), screenOrigin + QPoint(156, 129));
    // The focus starts on the button; Tab goes to the link and back, and nowhere else.
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("HTTP"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    // Closed here so that cleanup() finds no window once deferred deletes run.
    f.window->close();
}

void tst_About::picture()
{
    AboutFixture f;
    auto *image = f.child<QLabel>("Image1");
    QCOMPARE(image->geometry(), WindowStyle::twipsRect(120, 120, 600, 600));
    QVERIFY(image->hasScaledContents());
    const QImage icon(":/ZizodAved.png");
    // Both sides are converted to RGB32 so only the pixels are compared, not the indexed format
    // the icon is stored in.
    QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             icon.convertToFormat(QImage::Format_RGB32));
    // The program's one icon: 32 x 32, at most 16 colours, no transparency.
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);
    QVERIFY(!icon.hasAlphaChannel());
}

void tst_About::version()
{
    AboutFixture f;
    // The version text is set only by Form_Load; without it the label keeps the caption checked in
    // layout().
    f.window->Form_Load();
    QCOMPARE(f.child<QLabel>("lblVersion")->text(), QStringLiteral("Version 1.1.10"));
}

void tst_About::sound_data()
{
    QTest::addColumn<bool>("soundsOn");
    QTest::addColumn<QStringList>("played");
    // Two entries, one for each of the two openings in sound().
    QTest::newRow("on") << true << QStringList{"ricochet.wav", "ricochet.wav"};
    QTest::newRow("off") << false << QStringList();
}

void tst_About::sound()
{
    QFETCH(bool, soundsOn);
    QFETCH(QStringList, played);
    TestWorld world;
    world.sounds.setEnabled(soundsOn);
    // Each opening plays once, at its load, and showing plays nothing more.
    for (int opening = 0; opening < 2; ++opening) {
        // A fresh window each time, since closing deletes the last one.
        QPointer<frmAbout> about = new frmAbout(world.platform, world.sounds);
        about->Form_Load();
        about->show();
        about->show();
        about->close();
        // Waits for the deferred delete, so the next opening starts without this window.
        QTRY_VERIFY(about.isNull());
    }
    QCOMPARE(world.soundNames(), played);
    // The sound is played from the file in the program folder.
    if (soundsOn)
        QCOMPARE(world.soundOutput.played.front(), world.folder.filePath("ricochet.wav"));
}

void tst_About::closing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Space on OK") << int(Qt::Key_Space);
    // 0 stands for a mouse click on OK instead of a key.
    QTest::newRow("click") << 0;
}

void tst_About::closing()
{
    QFETCH(int, key);
    AboutFixture f;
    f.window->Form_Load();
    QVERIFY(f.showActive());
    auto *ok = f.child<QPushButton>("cmdOK");
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    // Keys go to the focused widget, which the wait above made OK; Space presses the button itself
    // while the other keys depend on how the window handles them.
    if (key == 0)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // A QTRY_ wait, because the window is gone only once its deferred delete runs.
    QTRY_VERIFY(f.window.isNull());
    // No closing key or click may open the address as a side effect.
    QVERIFY(f.world.urls.opened.isEmpty());
}

void tst_About::link_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("opens");
    // Only HTTP opens the address; clicks on the other controls, the e-mail label among them, open
    // nothing.
    QTest::newRow("HTTP") << "HTTP" << true;
    QTest::newRow("e-mail") << "Label5" << false;
    QTest::newRow("title") << "lblTitle" << false;
    QTest::newRow("picture") << "Image1" << false;
    QTest::newRow("description") << "lblDescription" << false;
    QTest::newRow("frame") << "Frame1" << false;
}

void tst_About::link()
{
    QFETCH(QString, clicked);
    QFETCH(bool, opens);
    AboutFixture f;
    f.window->Form_Load();
    QVERIFY(f.showActive());
    // Arrow is the starting value, so a missing override cursor during the opening fails the check
    // below.
    Qt::CursorShape cursorWhileOpening = Qt::ArrowCursor;
    // Runs inside the fake opener, so it sees the cursor as it is while the address is being
    // opened.
    f.world.urls.onOpen = [&] {
        if (const QCursor *cursor = QApplication::overrideCursor())
            cursorWhileOpening = cursor->shape();
    };
    QWidget *target = f.child(clicked);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));

    QCOMPARE(f.world.urls.opened,
             opens ? QList<QUrl>{QUrl("https://example.com/zizodaved/")} : QList<QUrl>());
    if (opens)
        QCOMPARE(cursorWhileOpening, Qt::WaitCursor);
    // Afterwards no override cursor may remain, whether or not anything was opened.
    QVERIFY(!QApplication::overrideCursor());
    // A right click or a press dragged off the label opens nothing.
    if (opens) {
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(4, 4));
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(4, 4));
        // Released at (-20, -20), outside the label, so the press ends off it.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(f.world.urls.opened.size(), 1);
    }
    // The address does not open twice if the page cannot be shown, and the window stays.
    QVERIFY(f.window->isVisible());
    f.window->close();
}

void tst_About::linkFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void tst_About::linkFromTheKeyboard()
{
    QFETCH(int, key);
    AboutFixture f;
    f.window->Form_Load();
    QVERIFY(f.showActive());
    // Starts from OK, so one Tab reaches the link, as window() shows.
    QTRY_COMPARE(focusName(), QStringLiteral("cmdOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("HTTP"));
    // The link shows that it has the focus, as selected text would.
    auto *link = f.child<QLabel>("HTTP");
    QVERIFY(link->autoFillBackground());
    QCOMPARE(link->palette().color(QPalette::Window), link->palette().color(QPalette::Highlight));
    // Enter, keypad Enter and Space each open the address once while the link has the focus.
    QTest::keyClick(link, Qt::Key(key));
    QCOMPARE(f.world.urls.opened, QList<QUrl>{QUrl("https://example.com/zizodaved/")});
    // The key went to the link, not to OK: the window stays open.
    QVERIFY(f.window->isVisible());
    // Tabbing away must remove the highlight fill the focus gave it.
    QTest::keyClick(link, Qt::Key_Tab);
    QVERIFY(!link->autoFillBackground());
    f.window->close();
}

QTEST_MAIN(tst_About)
#include "tst_about.moc"
