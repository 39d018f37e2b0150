#include "practice/ProblemReader.h"

#include "domain/Modes.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/Speaker.h"

#include <array>
#include <optional>

namespace {

// A number as the voice of that language reads it best: its own decimal point and no thousands
// separator, which some voices would read out as a pause or a word.
QString spoken(double number)
{
    QLocale locale = ProblemReader::language();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number, 'g', QLocale::FloatingPointShortest);
}

// What is said of a problem of each mode, in the order of Mode: the problem alone, and the problem
// with its answer after a wrong one.
struct Sentences
{
    const char *problem;
    const char *withAnswer;
};
constexpr std::array<Sentences, 4> sentences{{
    //: Read aloud to the child: an addition problem, "7 plus 8". %1 and %2 are the numbers.
    {QT_TRANSLATE_NOOP("ProblemReader", "%1 plus %2"),
     //: Read aloud after a wrong answer: the problem and its right answer, "7 plus 8 is 15".
     QT_TRANSLATE_NOOP("ProblemReader", "%1 plus %2 is %3")},
    //: Read aloud to the child: "15 minus 8".
    {QT_TRANSLATE_NOOP("ProblemReader", "%1 minus %2"),
     //: Read aloud after a wrong answer: "15 minus 8 is 7".
     QT_TRANSLATE_NOOP("ProblemReader", "%1 minus %2 is %3")},
    //: Read aloud to the child: "7 times 8".
    {QT_TRANSLATE_NOOP("ProblemReader", "%1 times %2"),
     //: Read aloud after a wrong answer: "7 times 8 is 56".
     QT_TRANSLATE_NOOP("ProblemReader", "%1 times %2 is %3")},
    //: Read aloud to the child: "56 divided by 8".
    {QT_TRANSLATE_NOOP("ProblemReader", "%1 divided by %2"),
     //: Read aloud after a wrong answer: "56 divided by 8 is 7".
     QT_TRANSLATE_NOOP("ProblemReader", "%1 divided by %2 is %3")},
}};
static_assert(sentences.size() == modeTable.size());

} // namespace

ProblemReader::ProblemReader(Speaker &speaker, Dialogs &dialogs, const QString &title)
    : m_speaker(speaker), m_dialogs(dialogs), m_title(title)
{
    m_speaker.setFailureHandler([this](const QString &reason) { speakerFailed(reason); });
}

ProblemReader::~ProblemReader()
{
    m_speaker.setFailureHandler(nullptr);
    if (m_on)
        m_speaker.stop();
}

void ProblemReader::prepare()
{
    if (!m_failed)
        m_speaker.prepare(language());
}

void ProblemReader::setOn(bool on)
{
    if (m_on && !on && !m_failed)
        m_speaker.stop();
    m_on = on;
}

void ProblemReader::problemShown(const QString &number1, const QString &sign,
                                 const QString &number2)
{
    if (const std::optional<Mode> mode = Modes::fromSign(sign)) {
        say(problemSentence(*mode, Conversions::numericValue(number1),
                            Conversions::numericValue(number2)));
    }
}

void ProblemReader::wrongAnswer(const QString &number1, const QString &sign, const QString &number2,
                                double rightAnswer)
{
    if (const std::optional<Mode> mode = Modes::fromSign(sign)) {
        say(answerSentence(*mode, Conversions::numericValue(number1),
                           Conversions::numericValue(number2), rightAnswer));
    }
}

QString ProblemReader::problemSentence(Mode mode, double number1, double number2)
{
    return tr(sentences[std::size_t(mode)].problem).arg(spoken(number1), spoken(number2));
}

QString ProblemReader::answerSentence(Mode mode, double number1, double number2, double answer)
{
    return tr(sentences[std::size_t(mode)].withAnswer)
        .arg(spoken(number1), spoken(number2), spoken(answer));
}

QLocale ProblemReader::language()
{
    // Taken from the translation itself, so the voice always speaks the language the sentences
    // are in, whichever language the desktop asks for.
    //: The language of this translation, as a locale name (es, fr, de): the voice that reads
    //: the problems aloud is chosen by it. Not shown.
    return QLocale(tr("en"));
}

void ProblemReader::say(const QString &sentence)
{
    if (!m_on)
        return;
    if (m_failed)
        tellFailure();
    else
        m_speaker.say(sentence, language());
}

void ProblemReader::speakerFailed(const QString &reason)
{
    if (m_failed)
        return;
    m_failed = true;
    qWarning("Problems cannot be read aloud: %s", qUtf8Printable(reason));
    // A speaker that failed while getting ready is told of when a child would have heard it.
    if (m_on)
        tellFailure();
}

void ProblemReader::tellFailure()
{
    if (m_told)
        return;
    m_told = true;
    m_dialogs.message(tr("The Problems Cannot Be Read Aloud On This Computer.\r\n\r\n"
                         "Practice Goes On Without The Voice. The Voice Comes From The Packages "
                         "speech-dispatcher And espeak-ng."),
                      MessageButtons::Ok, MessageIcon::Exclamation, m_title);
}
