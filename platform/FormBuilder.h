#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Helpers that place controls the way the window designs give them: positions and sizes in
// twips, fonts by their design names.
namespace FormBuilder {

// 1440 twips to the inch, 15 to a pixel at 96 dots per inch.
constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

// Courier New, or Liberation Mono (same metrics) where Courier New is not installed.
QFont courierNew(qreal pointSize, bool bold = true, bool underline = false);
// MS Sans Serif, or the system's default sans serif where it is not installed.
QFont sansSerif(qreal pointSize, bool bold = true);

// Gives a control its object name, place, tool tip and accessible texts in one go.
void place(QWidget *widget, const QString &name, const QRect &geometry,
           const QString &toolTip = QString(), const QString &accessibleName = QString());

} // namespace FormBuilder
