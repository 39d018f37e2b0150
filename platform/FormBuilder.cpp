#include "platform/FormBuilder.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

namespace FormBuilder {

namespace {

QString installedOr(const QString &family, const QString &fallback)
{
    return QFontDatabase::hasFamily(family) ? family : fallback;
}

} // namespace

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
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void place(QWidget *widget, const QString &name, const QRect &geometry, const QString &toolTip,
           const QString &accessibleName)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    if (!toolTip.isEmpty()) {
        widget->setToolTip(toolTip);
        widget->setAccessibleDescription(toolTip);
    }
    widget->setAccessibleName(accessibleName.isEmpty() ? name : accessibleName);
}

} // namespace FormBuilder
