#include "practice/Scoring.h"

#include "domain/Modes.h"
#include "platform/Conversions.h"

#include <cmath>

using Conversions::decimalText;

namespace Scoring {

namespace {
constexpr float secondsPerDay = 86400.0f;
}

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
    return elapsed < 0.0f ? elapsed + secondsPerDay : elapsed;
}

QString timePhrase(float elapsed)
{
    const long rounded = std::lrint(double(elapsed));
    if (elapsed > 60.0f) {
        return decimalText(double(rounded / 60)) + QStringLiteral(" Minute(s) and ") +
               decimalText(double(rounded % 60)) + QStringLiteral(" Second(s).");
    }
    return decimalText(double(rounded)) + QStringLiteral(" Second(s).");
}

double percentCorrect(double right, int problemNumber)
{
    if (right == 0.0 || problemNumber == 0)
        return 0.0;
    return right / problemNumber * 100.0;
}

} // namespace Scoring
