/*
 * Each box is first recorded in m_shown and handed to onShow, and only then answered: message
 * boxes from the answer queue, input boxes from the text queue. messages() and inputs() filter
 * that one shared record by kind.
 */
#include "ScriptedDialogs.h"

#include <QTest>

MessageAnswer ScriptedDialogs::message(const QString &text, MessageButtons buttons,
                                       MessageIcon icon, const QString &title)
{
    m_shown.append({Shown::Kind::Message, text, title, buttons, icon, QString()});
    if (onShow)
        onShow(m_shown.back());
    // An OK-only box is answered Ok without touching the queue, so a script queues answers only
    // for boxes that ask a question.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("no answer queued for the box: ") + text), __FILE__,
                     __LINE__);
        // No is returned after the recorded failure only so the caller still gets some answer and
        // goes on.
        return MessageAnswer::No;
    }
    return m_answers.dequeue();
}

QString ScriptedDialogs::input(const QString &prompt, const QString &title,
                               const QString &defaultText)
{
    m_shown.append({Shown::Kind::Input, prompt, title, MessageButtons::Ok, MessageIcon::Information,
                    defaultText});
    if (onShow)
        onShow(m_shown.back());
    return m_inputs.isEmpty() ? QString() : m_inputs.dequeue();
}

QList<ScriptedDialogs::Shown> ScriptedDialogs::messages() const
{
    QList<Shown> result;
    for (const Shown &s : m_shown) {
        if (s.kind == Shown::Kind::Message)
            result.append(s);
    }
    return result;
}

QList<ScriptedDialogs::Shown> ScriptedDialogs::inputs() const
{
    QList<Shown> result;
    for (const Shown &s : m_shown) {
        if (s.kind == Shown::Kind::Input)
            result.append(s);
    }
    return result;
}
