/*
 * Message and input boxes built from QMessageBox and QInputDialog. Each is modal over the active
 * window and run with exec(). Its answer is turned into the program's own enums or text. Fixed
 * object names identify each box while it is open.
 */
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Messages are composed with CR LF line breaks; a Qt label wants plain line feeds.
QString displayText(QString text)
{
    // text is a copy taken by value, so replacing in place leaves the caller's string as it was.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    // Reached only by a value outside the enum's members.
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer QtDialogs::message(const QString &text, MessageButtons buttons, MessageIcon icon,
                                 const QString &title)
{
    QMessageBox box(toQtIcon(icon), title, displayText(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Closing a question box without choosing counts as No.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    // An Ok box answers Ok however it was closed, Escape and the title bar's close button
    // included.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // Any result other than Yes, including Escape, counts as No.
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    // Cancel or closing the box gives the same empty text as confirming an empty field.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}
