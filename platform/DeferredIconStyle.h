#pragma once

#include <QProxyStyle>

// The application's style as Qt chooses it, with the standard icons of the OK and Cancel buttons
// asked of it only when a button first draws or measures its icon, so the name prompt can show
// before the icon theme and the image format plugins have been looked at.
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
