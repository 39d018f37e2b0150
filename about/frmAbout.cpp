#include "about/frmAbout.h"

#include "platform/FormBuilder.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"
#include "settings/ProgramState.h"
#include "sound/SoundEffects.h"
#include "Version.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

using namespace FormBuilder;

namespace {

const QColor maroon(128, 0, 0);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &rect,
                  const QFont &font, const QString &accessibleName = QString())
{
    QLabel *made = label(parent, name, caption, rect, Qt::AlignHCenter | Qt::AlignTop,
                         accessibleName.isEmpty() ? caption : accessibleName);
    made->setFont(font);
    made->setWordWrap(true);
    return made;
}

} // namespace

frmAbout::frmAbout(Platform &platform, SoundEffects &sounds, const ProgramState &state,
                   QWidget *parent)
    : QDialog(parent), m_platform(platform), m_sounds(sounds), m_state(state)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An owned dialog keeps out of the taskbar; only the close box is offered.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Bexo's Math"));
    setAccessibleName(windowTitle());
    createControls();

    // Always the same place on the screen, whatever window opened it; setting the geometry also
    // keeps the dialog from centring itself over its parent.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint screenOrigin = screen ? screen->geometry().topLeft() : QPoint();
    const QSize size(pixels(4365), pixels(4875));
    setGeometry(QRect(screenOrigin + QPoint(pixels(2340), pixels(1935)), size));
    setFixedSize(size);
}

void frmAbout::createControls()
{
    const QFont small = courierNew(8.25);

    Image1 = new QLabel(this);
    place(Image1, QStringLiteral("Image1"), twipsRect(120, 120, 600, 600), QString(),
          QStringLiteral("Program icon"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/ZizodAved.png")));
    Image1->setScaledContents(true);

    lblTitle = makeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Bexo's Math"),
                         twipsRect(840, 120, 3285, 480), courierNew(18));
    setColours(lblTitle, maroon);
    lblVersion = makeLabel(this, QStringLiteral("lblVersion"), QStringLiteral("Version 1.0"),
                           twipsRect(720, 600, 3405, 225), small, QStringLiteral("Version"));
    lblDescription = makeLabel(this, QStringLiteral("lblDescription"),
                               QStringLiteral("Simple Arithmetic Generation Program"),
                               twipsRect(120, 960, 4125, 645), courierNew(14.25));
    setColours(lblDescription, Qt::black, Qt::white);

    Frame1 = new QGroupBox(QStringLiteral("About The Author"), this);
    place(Frame1, QStringLiteral("Frame1"), twipsRect(120, 1680, 4095, 1575), QString(),
          Frame1->title());
    Frame1->setFont(small);
    Label1 = makeLabel(Frame1, QStringLiteral("Label1"),
                       QStringLiteral("Written by the Bexo's Math developers"),
                       twipsRect(120, 360, 3885, 225), small);
    Label3 = makeLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("Created:  December, 1998"),
                       twipsRect(120, 600, 3885, 225), small);
    Label5 = makeLabel(Frame1, QStringLiteral("Label5"),
                       QStringLiteral("EMail:  zizodaved-dev@example.com"),
                       twipsRect(120, 840, 3855, 255), courierNew(9));
    // The nearest the toolkit has to the colour of an active window's border.
    setColours(Label5, palette().color(QPalette::WindowText),
               QApplication::palette().color(QPalette::Active, QPalette::Button));
    HTTP =
        makeLabel(Frame1, QStringLiteral("HTTP"), QStringLiteral("https://example.com/zizodaved/"),
                  twipsRect(120, 1080, 3855, 255), courierNew(9, true, true));
    HTTP->setAccessibleDescription(QStringLiteral("Click to open the web page"));
    setColours(HTTP, blue);
    HTTP->installEventFilter(this);

    Label4 = makeLabel(this, QStringLiteral("Label4"), QString(), twipsRect(240, 3360, 3885, 225),
                       small, QStringLiteral("Label4"));
    setColours(Label4, red);
    Label6 = makeLabel(this, QStringLiteral("Label6"),
                       QStringLiteral("It was written to promote education."),
                       twipsRect(240, 3600, 3885, 225), small);
    setColours(Label6, red);
    Label2 =
        makeLabel(this, QStringLiteral("Label2"), QStringLiteral("To Bexo From Daddy With Love!"),
                  twipsRect(240, 3960, 3885, 225), small);
    setColours(Label2, blue);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    place(cmdOK, QStringLiteral("cmdOK"), twipsRect(1560, 4320, 1260, 465), QString(),
          QStringLiteral("OK"));
    cmdOK->setAccessibleDescription(QStringLiteral("Close the About window"));
    // Enter presses it as the default button; Esc reaches it through the dialog's reject.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::Form_Load()
{
    lblVersion->setText(QStringLiteral("Version ") + QString::number(Version::major) + u'.' +
                        QString::number(Version::minor) + u'.' +
                        QString::number(Version::revision));
    m_sounds.play(m_state.soundsOn, QStringLiteral("ricochet.wav"));
}

void frmAbout::HTTP_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Whether a handler could be started is not reported: the page simply does not open.
    m_platform.urls.open(QUrl(HTTP->text()));
    QApplication::restoreOverrideCursor();
}

void frmAbout::cmdOK_Click()
{
    close();
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // A click is a left press and release on the label; the release goes to the label that took
    // the press, so it only counts when the pointer is still over it.
    if (watched == HTTP && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && HTTP->rect().contains(mouse->position().toPoint()))
            HTTP_Click();
    }
    return QDialog::eventFilter(watched, event);
}
