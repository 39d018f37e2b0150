#include "platform/DeferredIconStyle.h"

#include "platform/DeferredStandardIcon.h"

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_DialogOkButton:
    case SP_DialogCancelButton:
        // Without the option and the widget: Qt's styles draw these two the same for every button.
        return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon));
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}
