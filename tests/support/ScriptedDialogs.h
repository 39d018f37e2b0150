#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

// Dialogs answered from a script: each box takes the next queued answer and is recorded, so a
// test can drive the real windows and then read what the user was shown.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        enum class Kind { Message, Input } kind;
        QString text; // message text or input prompt
        QString title;
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::Exclamation;
        QString defaultText; // input boxes only
    };

    // Answers for the coming message boxes with Yes and No; OK boxes need none. A Yes/No box with
    // no answer queued fails the test: the script did not foresee it.
    void queueAnswer(MessageAnswer answer) { m_answers.enqueue(answer); }
    // Text for the coming input boxes; an empty queue answers Cancel (a cancelled prompt is an
    // ordinary answer, unlike a missing Yes or No).
    void queueInput(const QString &text) { m_inputs.enqueue(text); }
    // Called while a box is open, as a user could act while it shows.
    std::function<void(const Shown &)> onShow;

    MessageAnswer message(const QString &text, MessageButtons buttons, MessageIcon icon,
                          const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;

    const QList<Shown> &shown() const { return m_shown; }
    QList<Shown> messages() const;
    QList<Shown> inputs() const;
    void clear() { m_shown.clear(); }

private:
    QQueue<MessageAnswer> m_answers;
    QQueue<QString> m_inputs;
    QList<Shown> m_shown;
};
