#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The four kinds of problem.
enum class Mode { Addition, Subtraction, Multiplication, Division };

// A stored number that bounds a mode's problems.
struct RangeKey
{
    // The key under the settings section.
    QStringView key;
    // What the problem generator assumes while the key is absent.
    QStringView generatorDefault;
    // What the settings window shows while the key is absent. It differs from the generator's
    // only for division: the window has always offered 100 where the generator poses up to 10.
    QStringView windowDefault;
};

// Everything the program knows of one mode, in one row.
struct ModeInfo
{
    Mode mode;
    // The practice window's Sign caption: "X" is a capital letter, not a multiplication sign.
    QStringView sign;
    // The mode name of the log records and of NextProblem's ProblemType.
    QStringView name;
    // The upper bound of the problems, and for addition the lower bound; an empty key where the
    // mode has none (the others always start at 0, or at 1 for division).
    RangeKey high;
    RangeKey low;
    // The values the settings window accepts for the bounds.
    double smallest;
    double largest;
};

// One row per mode; kept as a table, so clang-format leaves it alone.
// clang-format off
inline constexpr std::array<ModeInfo, 4> modeTable{{
    //                  sign  name               high: key, generator's and window's default   low                          accepted
    {Mode::Addition,       u"+", u"Addition",       {u"AdditionHigh", u"100", u"100"},        {u"AdditionLow", u"0", u"0"}, 0, 999},
    {Mode::Subtraction,    u"-", u"Subtraction",    {u"SubtractionHigh", u"100", u"100"},     {},                           1, 999},
    {Mode::Multiplication, u"X", u"Multiplication", {u"MultiplicationLevel", u"12", u"12"},   {},                           1, 30},
    {Mode::Division,       u"/", u"Division",       {u"DivisionHigh", u"10", u"100"},         {},                           1, 999},
}};
// clang-format on

namespace Modes {

constexpr const ModeInfo &info(Mode mode)
{
    return modeTable[std::size_t(mode)];
}

// The mode whose sign is exactly sign (case and blanks count), if any.
std::optional<Mode> fromSign(QStringView sign);
// The mode whose name is exactly name, if any.
std::optional<Mode> fromName(QStringView name);
// The mode name of a sign, or the empty text when the sign names no mode.
QString nameForSign(QStringView sign);

} // namespace Modes
