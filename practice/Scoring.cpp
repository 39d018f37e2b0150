/*
 * Works out the expected answer for a sign and two operands, a test's elapsed time across
 * midnight, that time as a phrase in English or translated, and the percentage right; the two
 * phrase functions share one formatter and differ only in how it looks up the pattern.
 */
#include "practice/Scoring.h"

#include "domain/Modes.h"
#include "platform/Conversions.h"

#include <QCoreApplication>

#include <cmath>

using Conversions::decimalText;

namespace Scoring {

namespace {

constexpr float secondsPerDay = 86400.0f;

// The phrase's two forms, in English as the log and the history keep them; the results box shows
// them translated.
constexpr const char *minutesAndSeconds =
    QT_TRANSLATE_NOOP("Scoring", "%1 Minute(s) and %2 Second(s).");
constexpr const char *secondsOnly = QT_TRANSLATE_NOOP("Scoring", "%1 Second(s).");

QString phrase(float elapsed, QString (*wording)(const char *pattern))
{
    // Rounded once, before minutes and seconds are split: 125.6 seconds becomes 126, shown as 2
    // minutes and 6 seconds.
    const long rounded = std::lrint(double(elapsed));
    // The test is on the unrounded value, so 60.4 seconds reads as 60 seconds, while 60.6 rounds
    // to 61 and reads as 1 minute and 1 second.
    if (elapsed > 60.0f) {
        return wording(minutesAndSeconds)
            .arg(decimalText(double(rounded / 60)), decimalText(double(rounded % 60)));
    }
    return wording(secondsOnly).arg(decimalText(double(rounded)));
}

} // namespace

Expected expectedAnswer(QStringView sign, double first, double second)
{
    const std::optional<Mode> mode = Modes::fromSign(sign);
    if (!mode)
        return {};
    const QString name = Modes::info(*mode).name.toString();
    switch (*mode) {
    case Mode::Addition:
        return {first + second, name};
    case Mode::Subtraction:
        return {first - second, name};
    case Mode::Multiplication:
        return {first * second, name};
    case Mode::Division:
        return {first / second, name};
    }
    return {};
}

float elapsedSeconds(float startSeconds, float endSeconds)
{
    const float elapsed = endSeconds - startSeconds;
    // Example: a start of 86000 and an end of 400 give -85600, and adding a day makes 800 seconds.
    return elapsed < 0.0f ? elapsed + secondsPerDay : elapsed;
}

QString timePhrase(float elapsed)
{
    return phrase(elapsed, [](const char *pattern) { return QString::fromLatin1(pattern); });
}

QString shownTimePhrase(float elapsed)
{
    return phrase(elapsed, [](const char *pattern) {
        return QCoreApplication::translate("Scoring", pattern);
    });
}

double percentCorrect(double right, int problemNumber)
{
    // Returning early keeps a count of zero problems from being divided by.
    if (right == 0.0 || problemNumber == 0)
        return 0.0;
    return right / problemNumber * 100.0;
}

} // namespace Scoring
