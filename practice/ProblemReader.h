#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

class Dialogs;
class Speaker;
enum class Mode;

// Reads the problems aloud to a child who would rather hear them than read them: each new problem
// as it appears, and after a wrong answer the right one, in the language of the program's texts.
// Only while it is on; a speaker that cannot speak costs the voice alone, with one message.
class ProblemReader
{
    Q_DECLARE_TR_FUNCTIONS(ProblemReader)
public:
    ProblemReader(Speaker &speaker, Dialogs &dialogs, const QString &title);
    ~ProblemReader();

    ProblemReader(const ProblemReader &) = delete;
    ProblemReader &operator=(const ProblemReader &) = delete;

    // Problems will be read aloud soon: the speaker gets its voice ready now, so the first problem
    // is not late.
    void prepare();
    // Turning it off also cuts off what is being said.
    void setOn(bool on);
    bool isOn() const { return m_on; }

    // A problem is on show, as the practice window's labels have it: "7", "X", "8".
    void problemShown(const QString &number1, const QString &sign, const QString &number2);
    // An answer to that problem was wrong: the right one is said.
    void wrongAnswer(const QString &number1, const QString &sign, const QString &number2,
                     double rightAnswer);

    // "7 times 8", and "7 times 8 is 56", in the language of the program's texts.
    static QString problemSentence(Mode mode, double number1, double number2);
    static QString answerSentence(Mode mode, double number1, double number2, double answer);
    // The language the sentences are written in, and so the voice's.
    static QLocale language();

private:
    void say(const QString &sentence);
    void speakerFailed(const QString &reason);
    // Says once that the problems cannot be read aloud.
    void tellFailure();

    Speaker &m_speaker;
    Dialogs &m_dialogs;
    QString m_title;
    bool m_on = false;
    bool m_failed = false;
    bool m_told = false;
};
