#pragma once

#include <QString>

#include <optional>

class RandomSource;
class SettingsStore;

// The two operands of a problem.
struct Operands
{
    qint16 first = 0;
    qint16 second = 0;
};

// Draws the operands of the next problem of a mode from the ranges in the settings store.
//
// Every acceptable pair of a mode is equally likely: both operands are drawn anew until the pair
// fits (a sum inside the addition range, no negative difference, no remainder). A range value the
// settings window would not accept (it can only come from an edited file) is taken as the nearest
// value it accepts, and an addition range without a whole sum in it as the nearest one that has
// one, so drawing always ends and never leaves the 16-bit range.
namespace ProblemGenerator {

// The operands for the mode name ProblemType, or nothing when it names no mode.
std::optional<Operands> draw(const QString &ProblemType, const SettingsStore &store,
                             RandomSource &random);

// The whole sums an addition range allows, as drawn by draw().
struct SumRange
{
    int smallest = 0;
    int largest = 0;
};
SumRange additionSums(double low, double high);

} // namespace ProblemGenerator
