#include "about/frmAbout.h"
#include "ui_frmAbout.h"

#include "platform/Platform.h"
#include "platform/UrlOpener.h"
#include "platform/WindowStyle.h"
#include "sound/SoundEffects.h"
#include "Version.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

frmAbout::frmAbout(Platform &platform, SoundEffects &sounds, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmAbout>()), m_platform(platform),
      m_sounds(sounds)
{
    m_ui->setupUi(this);
    WindowStyle::applyDesignFonts(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // An owned dialog keeps out of the taskbar; only the close box is offered.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The e-mail line stands on the colour of an active window's border; the toolkit's nearest
    // is the button colour, which a layout cannot name, only copy.
    QPalette emailPalette = m_ui->Label5->palette();
    emailPalette.setColor(QPalette::Window,
                          QApplication::palette().color(QPalette::Active, QPalette::Button));
    m_ui->Label5->setPalette(emailPalette);
    // The link can be reached with Tab after OK and followed with Enter or Space.
    m_ui->HTTP->installEventFilter(this);
    // Enter presses OK as the default button; Esc reaches it through the dialog's reject.
    m_ui->cmdOK->setFocus();
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // Always the same place on the screen, whatever window opened it; setting the geometry also
    // keeps the dialog from centring itself over its parent.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint screenOrigin = screen ? screen->geometry().topLeft() : QPoint();
    const QPoint designedPlace(WindowStyle::pixels(2340), WindowStyle::pixels(1935));
    setGeometry(QRect(screenOrigin + designedPlace, size()));
    setFixedSize(size());
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load()
{
    m_ui->lblVersion->setText(tr("Version %1").arg(Version::text()));
    m_sounds.play(QStringLiteral("ricochet.wav"));
}

void frmAbout::HTTP_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Whether a handler could be started is not reported: the page simply does not open.
    m_platform.urls.open(QUrl(m_ui->HTTP->text()));
    QApplication::restoreOverrideCursor();
}

void frmAbout::cmdOK_Click()
{
    close();
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_ui->HTTP)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // A click is a left press and release on the label; the release goes to the label that
        // took the press, so it only counts when the pointer is still over it.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            m_ui->HTTP->rect().contains(mouse->position().toPoint()))
            HTTP_Click();
        break;
    }
    case QEvent::KeyPress: {
        // Enter would otherwise reach the dialog and press its default button, OK.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            HTTP_Click();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // A label draws no focus of its own; the link shows it as selected text does.
        const bool focused = event->type() == QEvent::FocusIn;
        QPalette palette = m_ui->HTTP->palette();
        palette.setColor(QPalette::Window,
                         focused ? palette.color(QPalette::Highlight) : QColor(Qt::transparent));
        m_ui->HTTP->setPalette(palette);
        m_ui->HTTP->setAutoFillBackground(focused);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
