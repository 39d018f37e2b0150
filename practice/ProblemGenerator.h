#pragma once

#include "domain/FactRanges.h"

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
// fits (a sum inside the addition range, no negative difference, no remainder). The ranges are
// taken as FactRanges takes them, so drawing always ends and never leaves the 16-bit range.
namespace ProblemGenerator {

// The operands for the mode name ProblemType, or nothing when it names no mode.
std::optional<Operands> draw(const QString &ProblemType, const SettingsStore &store,
                             RandomSource &random);

// The ranges draw() reads, all at once: which facts the settings may pose.
FactRanges ranges(const SettingsStore &store);

// A fact of mode drawn as draw() draws its operands, from ranges read beforehand.
Fact drawFact(Mode mode, const FactRanges &ranges, RandomSource &random);

} // namespace ProblemGenerator
