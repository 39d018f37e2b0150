#include "practice/ProblemGenerator.h"

#include "platform/Conversions.h"
#include "practice/MathFuncs.h"
#include "settings/Modes.h"
#include "settings/SettingsStore.h"
#include "settings/SetupKeys.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ProblemGenerator {

namespace {

double readRange(const SettingsStore &store, const RangeKey &range)
{
    return Conversions::numericValue(store.GetSetting(SetupKeys::readSection.toString(),
                                                      range.key.toString(),
                                                      range.generatorDefault.toString()));
}

// The upper bound of a mode's operands, taken as the nearest value the settings window accepts.
qint16 operandBound(const SettingsStore &store, Mode mode)
{
    const ModeInfo &row = Modes::info(mode);
    return Conversions::toInt16(std::clamp(readRange(store, row.high), row.smallest, row.largest));
}

Operands addition(const SettingsStore &store, RandomSource &random)
{
    const ModeInfo &row = Modes::info(Mode::Addition);
    const SumRange sums = additionSums(readRange(store, row.low), readRange(store, row.high));
    // No operand can exceed the largest sum, so that is the operands' bound too.
    const qint16 zero = 0;
    const qint16 high = qint16(sums.largest);
    Operands pair;
    int sum = 0;
    do {
        pair.first = RandomBetween(random, zero, high);
        pair.second = RandomBetween(random, zero, high);
        sum = pair.first + pair.second;
    } while (sum > sums.largest || sum < sums.smallest);
    return pair;
}

Operands subtraction(const SettingsStore &store, RandomSource &random)
{
    const qint16 zero = 0;
    const qint16 high = operandBound(store, Mode::Subtraction);
    Operands pair;
    do {
        pair.first = RandomBetween(random, zero, high);
        pair.second = RandomBetween(random, zero, high);
    } while (pair.first < pair.second);
    return pair;
}

Operands multiplication(const SettingsStore &store, RandomSource &random)
{
    const qint16 zero = 0;
    const qint16 level = operandBound(store, Mode::Multiplication);
    Operands pair;
    pair.first = RandomBetween(random, zero, level);
    pair.second = RandomBetween(random, zero, level);
    return pair;
}

Operands division(const SettingsStore &store, RandomSource &random)
{
    const qint16 one = 1;
    const qint16 high = operandBound(store, Mode::Division);
    Operands pair;
    do {
        pair.first = RandomBetween(random, one, high);
        pair.second = RandomBetween(random, one, high);
    } while (pair.first < pair.second || pair.first % pair.second != 0);
    return pair;
}

} // namespace

SumRange additionSums(double low, double high)
{
    const ModeInfo &row = Modes::info(Mode::Addition);
    low = std::clamp(low, row.smallest, row.largest);
    high = std::clamp(high, row.smallest, row.largest);
    // A range typed the wrong way round in an edited file still means the numbers between.
    if (low > high)
        std::swap(low, high);
    SumRange sums{int(std::ceil(low)), int(std::floor(high))};
    if (sums.smallest > sums.largest) {
        // A fractional range such as 10.2 to 10.4 holds no whole sum: take the nearest one.
        sums.smallest = sums.largest = int(std::nearbyint((low + high) / 2));
    }
    return sums;
}

std::optional<Operands> draw(const QString &ProblemType, const SettingsStore &store,
                             RandomSource &random)
{
    const std::optional<Mode> mode = Modes::fromName(ProblemType);
    if (!mode)
        return std::nullopt;
    switch (*mode) {
    case Mode::Addition:
        return addition(store, random);
    case Mode::Subtraction:
        return subtraction(store, random);
    case Mode::Multiplication:
        return multiplication(store, random);
    case Mode::Division:
        return division(store, random);
    }
    return std::nullopt;
}

} // namespace ProblemGenerator
