#pragma once

#include <QProxyStyle>

// The application's style as Qt chooses it, except that under the bare hicolor icon theme the OK
// and Cancel buttons get the style's own images without first searching the theme for them:
// hicolor is the base theme of applications' icons and has none for dialog buttons, so the search
// always ends on the same images, after some 8 ms that the name prompt would wait before it shows.
class BuiltInIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
