/*
 * Turns stored range values into bounds for each mode, clamped to the values modeTable accepts,
 * and checks a fact against them. read stores addition's largest sum as its bound, so that
 * bound(Addition) and sums() agree, and allows tests each mode's fact against its own bound.
 */
#include "domain/FactRanges.h"

#include <algorithm>
#include <cmath>
#include <utility>

int FactRanges::operandBound(Mode mode, double high)
{
    const ModeInfo &row = Modes::info(mode);
    const double bound = std::clamp(high, row.smallest, row.largest);
    // std::clamp lets NaN through, and NaN becomes 0 here; a multiplication high of 45 clamps to
    // 30, and 12.6 rounds to 13.
    return std::isnan(bound) ? 0 : int(std::nearbyint(bound));
}

SumRange FactRanges::additionSums(double low, double high)
{
    const ModeInfo &row = Modes::info(Mode::Addition);
    low = std::clamp(low, row.smallest, row.largest);
    high = std::clamp(high, row.smallest, row.largest);
    // A range typed the wrong way round in an edited file still means the numbers between.
    if (low > high)
        std::swap(low, high);
    // Only whole sums inside the range count: 10.2 to 20.7 gives 11 to 20.
    SumRange sums{int(std::ceil(low)), int(std::floor(high))};
    if (sums.smallest > sums.largest) {
        // A fractional range such as 10.2 to 10.4 holds no whole sum: take the nearest one.
        sums.smallest = sums.largest = int(std::nearbyint((low + high) / 2));
    }
    return sums;
}

FactRanges FactRanges::read(const std::function<double(const RangeKey &)> &value)
{
    FactRanges ranges;
    for (const ModeInfo &row : modeTable) {
        if (row.mode == Mode::Addition) {
            ranges.m_sums = additionSums(value(row.low), value(row.high));
            ranges.m_bounds[std::size_t(row.mode)] = ranges.m_sums.largest;
        } else {
            ranges.m_bounds[std::size_t(row.mode)] = operandBound(row.mode, value(row.high));
        }
    }
    return ranges;
}

bool FactRanges::allows(const Fact &fact) const
{
    const int bound = this->bound(fact.mode);
    switch (fact.mode) {
    case Mode::Addition: {
        const qint64 sum = qint64(fact.first) + fact.second;
        return fact.first >= 0 && fact.second >= 0 && sum >= m_sums.smallest &&
               sum <= m_sums.largest;
    }
    case Mode::Subtraction:
        // The number subtracted never exceeds the number it is taken from, so the answer is never
        // below zero.
        return fact.second >= 0 && fact.second <= fact.first && fact.first <= bound;
    case Mode::Multiplication:
        return fact.first >= 0 && fact.second >= 0 && fact.first <= bound && fact.second <= bound;
    case Mode::Division:
        // The product is the number divided, bounded by DivisionHigh, and taken in 64 bits so that
        // it cannot overflow.
        return fact.first >= 1 && fact.second >= 1 && qint64(fact.first) * fact.second <= bound;
    }
    return false;
}
