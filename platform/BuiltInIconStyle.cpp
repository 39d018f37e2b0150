#include "platform/BuiltInIconStyle.h"

#include "platform/WindowStyle.h"

namespace {

// The style's own image for a dialog button at the sizes Qt's styles draw it in; null when this Qt
// has no such image.
QIcon builtInImage(QLatin1StringView name)
{
    QIcon icon;
    for (const int size : {16, 32, 128}) {
        const QPixmap image = WindowStyle::pngImage(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-%1-%2.png")
                .arg(name)
                .arg(size));
        if (!image.isNull())
            icon.addPixmap(image);
    }
    return icon;
}

} // namespace

QIcon BuiltInIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    // Any other theme may well draw these buttons its own way, and is asked as usual.
    if (QIcon::themeName() == QLatin1StringView("hicolor")) {
        QIcon icon;
        if (standardIcon == SP_DialogOkButton)
            icon = builtInImage(QLatin1StringView("ok"));
        else if (standardIcon == SP_DialogCancelButton)
            icon = builtInImage(QLatin1StringView("cancel"));
        if (!icon.isNull())
            return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
