#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// Helpers that place controls the way the window designs give them: positions and sizes in
// twips, fonts by their design names.
namespace FormBuilder {

// The title the windows, the message boxes and the name prompt show.
inline QString displayTitle()
{
    return QStringLiteral("Bexo's Math");
}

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
// MS Sans Serif, or the first installed sans serif of about its width (Arial, Liberation Sans):
// wider faces would clip the longer captions the layouts were drawn for.
QFont sansSerif(qreal pointSize, bool bold = true);

// Gives a control its object name, place, tool tip and accessible texts in one go.
void place(QWidget *widget, const QString &name, const QRect &geometry,
           const QString &toolTip = QString(), const QString &accessibleName = QString());

// A label showing caption as plain text.
QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
              Qt::Alignment alignment, const QString &accessibleName = QString());
// A push button that Enter presses while it has the focus.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &geometry, const QString &toolTip = QString(),
                    const QString &accessibleName = QString());
// A frame with a caption that contains other controls.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption,
                 const QRect &geometry);
// Text colour and, when valid, a solid background colour.
void setColours(QWidget *widget, const QColor &text, const QColor &background = QColor());

} // namespace FormBuilder
