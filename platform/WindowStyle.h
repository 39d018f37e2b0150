#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

class QEvent;
class QWidget;

// What the windows share beyond their layouts: the title they show, the twips their designs were
// measured in, and the fonts named in the layouts, matched to what is installed.
namespace WindowStyle {

// The program's icon, for every window.
QIcon programIcon();

// A PNG file (or resource) read as the PNG it is, without asking every image format plugin whether
// it reads the file, which would load them all (SVG, JPEG, GIF, ICO); null when it cannot be read.
QPixmap pngImage(const QString &path);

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

// Gives every control of window that names a font in its layout the installed font for it.
//
// The layouts name the fonts they were drawn with, "Courier New" and "MS Sans Serif", which few
// Linux machines have; and a layout's font property holds whole points only, while the designs
// use 8.25, 9.75 and 14.25 points (11, 13 and 19 pixels at 96 dots per inch), so a control whose
// size has a fraction carries it in the dynamic property "pointSizeF".
void applyDesignFonts(QWidget *window);

// For the changeEvent() of a window designed without a maximize box: a window manager that
// offers one anyway (or a keyboard shortcut, or a full-screen request) would stretch the window
// around controls that stay at the top left, so such a state is undone as soon as it is applied.
void refuseMaximized(QWidget *window, const QEvent *event);

// Lets assistive technology know the program's windows built on a plain QWidget as windows (or
// dialogs, for those shown as one): Qt would present them as a "filler", and a screen reader would
// not announce their titles. Once per program, after the application object exists.
void installWindowRoles();

} // namespace WindowStyle
