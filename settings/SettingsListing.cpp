/*
 * Holds the settings window's pure rules and texts. firstFailedCheck runs the checks in a fixed
 * order and reports only the first failure, and checkMessage turns that failure into a two-line
 * message with a closing plea. listing builds the logged summary from whatever text the store
 * returns through a callback. logClearedRecord formats the line that opens an emptied log. None of
 * these functions keeps state, so they can be called in any order.
 */
#include "settings/SettingsListing.h"

#include "domain/Modes.h"
#include "platform/Conversions.h"
#include "settings/SetupKeys.h"

#include <QCoreApplication>

#include <cmath>

namespace SettingsListing {

namespace {

// Whether value lies outside what the settings window accepts for mode's bounds.
bool outside(double value, Mode mode)
{
    // The bounds are inclusive: a value equal to row.smallest or row.largest passes.
    const ModeInfo &row = Modes::info(mode);
    return value < row.smallest || value > row.largest;
}

QString key(QStringView name)
{
    // This makes a QString copy because the storedValue callback takes a const QString reference,
    // not a view.
    return name.toString();
}

QString message(const QString &line1, const QString &line2)
{
    // line1 and line2 go on separate lines, and a blank line separates them from the closing
    // sentence.
    return line1 + QStringLiteral("\r\n") + line2 + QStringLiteral("\r\n\r\n") +
           QCoreApplication::translate("SettingsListing", "Please Try Again!");
}

} // namespace

std::optional<SetupCheck> firstFailedCheck(const SetupNumbers &numbers)
{
    // Order is checked before range, so equal limits such as 5 and 5, or a reversed pair that is
    // also out of range, report AdditionOrder.
    if (numbers.additionHigh <= numbers.additionLow)
        return SetupCheck::AdditionOrder;
    if (outside(numbers.additionHigh, Mode::Addition) ||
        outside(numbers.additionLow, Mode::Addition))
        return SetupCheck::AdditionRange;
    // A fractional pair such as 10.2 to 10.4 holds no sum the problem generator could pose.
    if (std::ceil(numbers.additionLow) > std::floor(numbers.additionHigh))
        return SetupCheck::AdditionWholeNumber;
    // Only the upper limit of subtraction, multiplication and division is checked here.
    if (outside(numbers.subtractionHigh, Mode::Subtraction))
        return SetupCheck::SubtractionRange;
    if (outside(numbers.multiplicationLevel, Mode::Multiplication))
        return SetupCheck::MultiplicationRange;
    if (outside(numbers.divisionHigh, Mode::Division))
        return SetupCheck::DivisionRange;
    // The count a test takes is the number rounded; with none, every start would go straight to
    // the results and Setup could never be reached again.
    if (!Conversions::fitsInt16(numbers.numberOfProblems) ||
        Conversions::toInt16(numbers.numberOfProblems) < 1)
        return SetupCheck::ProblemCount;
    // All checks passed, so the caller may save.
    return std::nullopt;
}

QString checkMessage(SetupCheck check)
{
    // Each enumerator returns from its own case.
    switch (check) {
    case SetupCheck::AdditionOrder:
        return message(QCoreApplication::translate(
                           "SettingsListing", "The Smallest Addtion Answer Cannot Be Equal To "),
                       QCoreApplication::translate("SettingsListing",
                                                   "Or Greater Than The Largest Addition Answer"));
    case SetupCheck::AdditionRange:
        return message(
            QCoreApplication::translate("SettingsListing",
                                        "The Addtion Number Limits Answer Cannot Be Negative "),
            QCoreApplication::translate("SettingsListing", "Or Greater Than 999."));
    case SetupCheck::AdditionWholeNumber:
        return message(
            QCoreApplication::translate("SettingsListing",
                                        "There Is No Whole Number Between The Smallest And "),
            QCoreApplication::translate("SettingsListing", "The Largest Addition Answer."));
    case SetupCheck::SubtractionRange:
        return message(
            QCoreApplication::translate(
                "SettingsListing", "The Largest Number To Subtract From Cannot Be Less Than 1 "),
            QCoreApplication::translate("SettingsListing", "Or Greater Than 999."));
    case SetupCheck::MultiplicationRange:
        return message(
            QCoreApplication::translate("SettingsListing",
                                        "The Multiplication Level Cannot Be Less Than 1 "),
            QCoreApplication::translate("SettingsListing", "Or Greater Than 30 (i.e. 30 X 30)."));
    case SetupCheck::DivisionRange:
        return message(
            QCoreApplication::translate("SettingsListing",
                                        "The Largest Number To Divide Cannot Be Less Than 1 "),
            QCoreApplication::translate("SettingsListing", "Or Greater Than 999."));
    case SetupCheck::ProblemCount:
        return message(QCoreApplication::translate("SettingsListing",
                                                   "The Number Of Problems Cannot Be Less Than 1 "),
                       QCoreApplication::translate("SettingsListing", "Or Greater Than 32767."));
    }
    // This is reached only for a value outside the enumerators, which gives an empty message.
    return QString();
}

QStringList listing(const QString &userName,
                    const std::function<QString(const QString &key)> &storedValue)
{
    // The level is read once because the multiplication line shows it twice, as in "12 X 12".
    const QString level = storedValue(key(Modes::info(Mode::Multiplication).high.key));
    // The values are shown as stored text, without further checks. The sounds line reads "On."
    // only when the stored text is exactly "1", so any other text, such as "true", reads "Off.".
    return {
        userName + QStringLiteral(" Set The Program Options To:"),
        QStringLiteral("Addition Problem Totals Range From ") +
            storedValue(key(Modes::info(Mode::Addition).low.key)) + QStringLiteral(" To ") +
            storedValue(key(Modes::info(Mode::Addition).high.key)) + u'.',
        QStringLiteral("Largest Number To Subtract From Is ") +
            storedValue(key(Modes::info(Mode::Subtraction).high.key)) + u'.',
        QStringLiteral("Largest Multiplication Problem Is ") + level + QStringLiteral(" X ") +
            level + u'.',
        QStringLiteral("Largest Number To Divide Is ") +
            storedValue(key(Modes::info(Mode::Division).high.key)) + u'.',
        QStringLiteral("Number of Problems In Each Test Is  ") +
            storedValue(key(SetupKeys::numberOfProblems.name)) + u'.',
        QStringLiteral("Program Sounds Are Turned ") +
            (storedValue(key(SetupKeys::playSounds.name)) == u"1" ? QStringLiteral("On.")
                                                                  : QStringLiteral("Off.")),
        QStringLiteral("** End Of Setup Listing**"),
    };
}

// The trailing CR LF belongs to the record itself, apart from any line end a writer adds.
QString logClearedRecord(const QString &userName, const QString &dateText, const QString &timeText)
{
    return userName + QStringLiteral(" Cleared The Log File On ") + dateText +
           QStringLiteral(" At ") + timeText + QStringLiteral(".\r\n");
}

} // namespace SettingsListing
