/*
 * Builds the fonts and controls of the window designs. label(), button() and frame() each create
 * their widget on parent and hand it to place(), so every control gets its object name, geometry,
 * tool tip and accessible texts the same way. An empty accessible name falls back to a caption or
 * to the object name. The font helpers pick the first of their families that is installed.
 */
#include "platform/FormBuilder.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace FormBuilder {

namespace {

QString installedOr(const QString &family, const QString &fallback)
{
    // Asks the font database whether the family is installed on this machine, not whether a
    // similar face exists.
    return QFontDatabase::hasFamily(family) ? family : fallback;
}

} // namespace

QFont courierNew(qreal pointSize, bool bold, bool underline)
{
    QFont font(installedOr(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")));
    // If neither family is found, this hint tells font matching to prefer a fixed-pitch face.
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
    // Starts from the application font so its other settings carry over; if none of the families
    // is installed, the application's own family stays.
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

void place(QWidget *widget, const QString &name, const QRect &geometry, const QString &toolTip,
           const QString &accessibleName)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    if (!toolTip.isEmpty()) {
        widget->setToolTip(toolTip);
        // The tool tip doubles as the accessible description, so screen readers hear the same
        // hint.
        widget->setAccessibleDescription(toolTip);
    }
    // If no accessible name is given, the object name is used, so every control has one.
    widget->setAccessibleName(accessibleName.isEmpty() ? name : accessibleName);
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
              Qt::Alignment alignment, const QString &accessibleName)
{
    auto *label = new QLabel(caption, parent);
    // Leading and trailing blanks are dropped from the spoken name, so " Right: " is announced as
    // "Right:".
    place(label, name, geometry, QString(),
          accessibleName.isEmpty() ? caption.trimmed() : accessibleName);
    // The captions are the program's own texts, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &geometry, const QString &toolTip, const QString &accessibleName)
{
    auto *button = new QPushButton(caption, parent);
    // Unlike a label, a button uses its caption unchanged as its accessible name.
    place(button, name, geometry, toolTip, accessibleName.isEmpty() ? caption : accessibleName);
    // Enter presses the button that has the focus, as on any dialog.
    button->setAutoDefault(true);
    return button;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption,
                 const QRect &geometry)
{
    auto *frame = new QGroupBox(caption, parent);
    place(frame, name, geometry, QString(), caption);
    return frame;
}

void setColours(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        // Without auto-fill the widget would not paint its Window colour and the parent's
        // background would show through. An invalid colour leaves both the fill and the background
        // as they were.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

} // namespace FormBuilder
