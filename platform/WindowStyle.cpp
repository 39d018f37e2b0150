#include "platform/WindowStyle.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace WindowStyle {

namespace {

constexpr Qt::WindowStates refusedStates(Qt::WindowMaximized | Qt::WindowFullScreen);

QString installedOr(const QString &family, const QString &fallback)
{
    return QFontDatabase::hasFamily(family) ? family : fallback;
}

void applyDesignFont(QWidget *widget)
{
    // Only controls whose layout names a font; the others inherit theirs.
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    const QFont design = widget->font();
    const QVariant exactSize = widget->property("pointSizeF");
    const qreal size = exactSize.isValid() ? exactSize.toReal() : design.pointSizeF();
    const QString family = design.family();
    if (family == u"Courier New")
        widget->setFont(courierNew(size, design.bold(), design.underline()));
    else if (family == u"MS Sans Serif")
        widget->setFont(sansSerif(size, design.bold()));
}

QAccessibleInterface *windowRole(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Only for the class itself, and only where it derives from QWidget directly: dialogs, main
    // windows and everything else already have their own roles.
    if (!widget || !widget->isWindow() ||
        className != QLatin1String(object->metaObject()->className()) ||
        object->metaObject()->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(widget, widget->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                            : QAccessible::Window);
}

} // namespace

QIcon programIcon()
{
    // Not by file name: an icon given one reads it by guessing its format, before the first window.
    return QIcon(pngImage(QStringLiteral(":/ZizodAved.png")));
}

QPixmap pngImage(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QFont courierNew(qreal pointSize, bool bold, bool underline)
{
    QFont font(installedOr(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")));
    font.setStyleHint(QFont::TypeWriter);
    // Whole-pixel glyph advances, as the designs were measured with, so captions such as
    // "Right:" fit their labels instead of running a few pixels over.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont sansSerif(qreal pointSize, bool bold)
{
    QFont font = QApplication::font();
    for (const char *family :
         {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            font.setFamily(QString::fromLatin1(family));
            break;
        }
    }
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void applyDesignFonts(QWidget *window)
{
    applyDesignFont(window);
    for (QWidget *child : window->findChildren<QWidget *>())
        applyDesignFont(child);
}

void refuseMaximized(QWidget *window, const QEvent *event)
{
    const Qt::WindowStates refused = refusedStates;
    if (event->type() != QEvent::WindowStateChange || !(window->windowState() & refused))
        return;
    // Undone from the event loop, once the window manager has finished applying the state, or it
    // may apply the rest of it over the undoing.
    QTimer::singleShot(
        0, window, [window] { window->setWindowState(window->windowState() & ~refusedStates); });
}

void installWindowRoles()
{
    QAccessible::installFactory(windowRole);
}

} // namespace WindowStyle
