#pragma once

#include <QString>

// Buttons, icons and answers of the program's modal message boxes.
enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { Exclamation, Question, Information };
enum class MessageAnswer { Ok, Yes, No };

// Modal message and input boxes; every window asks the user through this so tests can answer.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Shows a modal message box; line breaks in text are CR LF. Returns the button pressed.
    virtual MessageAnswer message(const QString &text, MessageButtons buttons, MessageIcon icon,
                                  const QString &title) = 0;

    // Shows a modal input box pre-filled with defaultText. Returns the typed text on OK and
    // the empty text on Cancel.
    virtual QString input(const QString &prompt, const QString &title,
                          const QString &defaultText) = 0;
};
