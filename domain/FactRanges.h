#pragma once

#include "domain/Fact.h"
#include "domain/Modes.h"

#include <array>
#include <functional>

// The whole sums an addition range allows.
struct SumRange
{
    int smallest = 0;
    int largest = 0;
};

// The ranges Setup sets for each mode's problems, and whether they let the program pose a fact.
//
// A range value the settings window would not accept (it can only come from an edited file) is
// taken as the nearest value it accepts, and an addition range without a whole sum in it as the
// nearest one that has one. Addition poses sums inside its range from operands of 0 up; the
// other modes' operands start at 0 (division's at 1) and go up to the mode's bound: subtraction
// never below zero, division never with a remainder.
class FactRanges
{
public:
    // The upper bound of a mode's operands for the stored high value (not for addition, whose
    // bound is its largest sum).
    static int operandBound(Mode mode, double high);
    // The whole sums an addition range from low to high allows.
    static SumRange additionSums(double low, double high);

    // The ranges from the stored value of each mode's range keys (see modeTable), as value gives
    // them: the number stored, or the key's default while it is absent.
    static FactRanges read(const std::function<double(const RangeKey &)> &value);

    // Whether the settings may pose the fact.
    bool allows(const Fact &fact) const;

    SumRange sums() const { return m_sums; }
    // The upper bound of a mode's operands; for addition the largest sum.
    int bound(Mode mode) const { return m_bounds[std::size_t(mode)]; }

private:
    SumRange m_sums;
    std::array<int, 4> m_bounds{};
};
