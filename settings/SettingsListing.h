#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The settings window's rules and texts, kept apart from the window so they can be checked on
// their own: the checks its Save button makes, their messages, the listing it logs and the
// record that starts a cleared log.
namespace SettingsListing {

// The checks of the Save button, in the order it makes them.
enum class SetupCheck {
    AdditionOrder,       // the smallest addition answer must lie below the largest
    AdditionRange,       // both addition limits within 0..999
    AdditionWholeNumber, // at least one whole sum between the addition limits
    SubtractionRange,    // largest number to subtract from within 1..999
    MultiplicationRange, // times tables up to 1..30
    DivisionRange,       // largest number to divide within 1..999
    ProblemCount,        // a test of at least one problem, as many as a 16-bit count holds
};

// The numbers read from the boxes the checks look at.
struct SetupNumbers
{
    double additionHigh = 0;
    double additionLow = 0;
    double subtractionHigh = 0;
    double multiplicationLevel = 0;
    double divisionHigh = 0;
    double numberOfProblems = 0;
};

// The first check the numbers fail, or nothing when they pass them all.
std::optional<SetupCheck> firstFailedCheck(const SetupNumbers &numbers);

// The message shown when check fails, with CR LF line breaks.
QString checkMessage(SetupCheck check);

// The eight lines logged after saving. storedValue returns the text stored under a key of the
// section the values were saved in.
QStringList listing(const QString &userName,
                    const std::function<QString(const QString &key)> &storedValue);

// The first record of an emptied log. It ends with CR LF of its own, so with the line end that
// every write adds it leaves an empty line after it.
QString logClearedRecord(const QString &userName, const QString &dateText, const QString &timeText);

} // namespace SettingsListing
