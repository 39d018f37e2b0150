/*
 * Builds the texts of the activity log records and of two dialog messages from pieces the caller
 * has already formatted. Log records stay in English, while the dialog messages go through
 * translation under the "Records" context. Numbers are turned into text by decimalText. Records
 * that open a block (test start, test end, setup, shutdown) begin with CRLF.
 */
#include "practice/Records.h"

#include "platform/Conversions.h"

#include <QCoreApplication>

using Conversions::decimalText;

namespace Records {

namespace {

// CRLF is used whatever the platform, in both records and messages.
const QString crlf = QStringLiteral("\r\n");

QString problemText(const QString &number1, const QString &sign, const QString &number2)
{
    // The text ends with " = " so that the typed or the expected answer can follow: "7 X 8 = ".
    return number1 + u' ' + sign + u' ' + number2 + QStringLiteral(" = ");
}

QString percentageText(double percentCorrect)
{
    return QStringLiteral("That Comes Out To ") + decimalText(percentCorrect) +
           QStringLiteral("% Correct.");
}

QString scoreText(const QString &right, const QString &wrong)
{
    return right + QStringLiteral(" Problem(s) Correct and ") + wrong + QStringLiteral(" Wrong.");
}

// Any character in these categories counts as a line break when a name is cleaned.
bool breaksALine(QChar c)
{
    // Cc holds CR, LF, tab, NEL and the rest; Zl and Zp are the Unicode line and paragraph
    // separators that some editors also start a new line at.
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

// Each run of line-breaking characters becomes one space, so a name never splits a record across
// lines: "Ann\r\nLee" gives "Ann Lee". Other spaces are kept as they are, and the name is not
// trimmed.
QString userName(const QString &typed)
{
    QString name;
    name.reserve(typed.size());
    bool inRun = false;
    for (const QChar c : typed) {
        if (breaksALine(c)) {
            // Only the first character of a run adds the space; the rest of the run is dropped.
            if (!inRun)
                name += u' ';
            inRun = true;
        } else {
            name += c;
            inRun = false;
        }
    }
    return name;
}

QString testStart(const QString &dateText, const QString &timeText, const QString &userName)
{
    // For example: CRLF, then "Test Started: <date> : <time> (User: Ann)".
    return crlf + QStringLiteral("Test Started: ") + dateText + QStringLiteral(" : ") + timeText +
           QStringLiteral(" (User: ") + userName + u')';
}

QString currentMode(const QString &modeName)
{
    return QStringLiteral("Currently in: ") + modeName + QStringLiteral(" Mode.");
}

QString weakFactsFirst(const QString &userName)
{
    return userName + QStringLiteral(" Is Practising Weak Facts");
}

QString answer(int problemNumber, const QString &number1, const QString &sign,
               const QString &number2, const QString &typed, bool correct)
{
    // For example, "3.  7 X 8 = 56 - Correct Answer"; the typed text is written as it was typed.
    return decimalText(problemNumber) + QStringLiteral(".  ") +
           problemText(number1, sign, number2) + typed +
           (correct ? QStringLiteral(" - Correct Answer")
                    : QStringLiteral(" - *** Wrong Answer***"));
}

QString testEnd(const QString &userName, int problemNumber, const QString &timePhrase)
{
    // The time phrase is added as the caller worded it, with nothing put after it.
    return crlf + userName + QStringLiteral(" Finished ") + decimalText(problemNumber) +
           QStringLiteral(" Problems In ") + timePhrase;
}

QString score(const QString &userName, const QString &right, const QString &wrong)
{
    return userName + QStringLiteral(" Got ") + scoreText(right, wrong);
}

QString percentage(double percentCorrect)
{
    // The same sentence appears in English in the log, while resultsMessage translates it.
    return percentageText(percentCorrect);
}

QString modeChange(const QString &userName, const QString &modeName)
{
    return userName + QStringLiteral(" Changed The Mode To ") + modeName;
}

QString setupStart(const QString &userName)
{
    return crlf + userName + QStringLiteral(" Started Setup.");
}

QString shutdown(const QString &dateText, const QString &timeText)
{
    return crlf + QStringLiteral("Application Shutdown: ") + dateText + QStringLiteral(" : ") +
           timeText;
}

QString wrongAnswerMessage(const QString &typed, const QString &number1, const QString &sign,
                           const QString &number2, double expected)
{
    // The typed text fills %1. After a blank line comes the problem with its right answer, for
    // example "7 X 8 = 56".
    return QCoreApplication::translate("Records", "The Answer %1 Is Not Correct!").arg(typed) +
           crlf + crlf + problemText(number1, sign, number2) + decimalText(expected);
}

QString resultsMessage(int problemNumber, const QString &timePhrase, const QString &right,
                       const QString &wrong, double percentCorrect)
{
    // Tells the child the same facts as testEnd, score and percentage, but translated. The
    // question comes after three CRLFs, which leave two blank lines above it.
    return QCoreApplication::translate("Records", "You Finished %1 Problems In %2")
               .arg(decimalText(problemNumber), timePhrase) +
           crlf + crlf +
           QCoreApplication::translate("Records", "You Got %1 Problem(s) Correct and %2 Wrong.")
               .arg(right, wrong) +
           crlf +
           QCoreApplication::translate("Records", "That Comes Out To %1% Correct.")
               .arg(decimalText(percentCorrect)) +
           crlf + crlf + crlf + QCoreApplication::translate("Records", "Try Again?");
}

} // namespace Records
