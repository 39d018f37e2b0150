/*
 * Draws the operands of each problem by rejection: both operands are drawn anew until the pair
 * fits the mode's rule. draw() resolves a mode name and reads only that mode's range keys from the
 * store for every problem. ranges() reads all keys once, so drawFact() can draw many facts without
 * going back to the store.
 */
#include "practice/ProblemGenerator.h"

#include "domain/FactRanges.h"
#include "domain/Modes.h"
#include "platform/Conversions.h"
#include "practice/MathFuncs.h"
#include "settings/SettingsStore.h"
#include "settings/SetupKeys.h"

namespace ProblemGenerator {

namespace {

// One range setting from the read section, with the key's generator default passed as the
// fallback, converted to a number.
double readRange(const SettingsStore &store, const RangeKey &range)
{
    return Conversions::numericValue(store.GetSetting(SetupKeys::readSection.toString(),
                                                      range.key.toString(),
                                                      range.generatorDefault.toString()));
}

// The upper bound of a mode's operands, taken as the nearest value the settings window accepts.
qint16 operandBound(const SettingsStore &store, Mode mode)
{
    return qint16(FactRanges::operandBound(mode, readRange(store, Modes::info(mode).high)));
}

Operands addition(const SumRange &sums, RandomSource &random)
{
    // No operand can exceed the largest sum, so that is the operands' bound too.
    const qint16 zero = 0;
    // The largest sum is narrowed to 16 bits and also bounds each operand.
    const qint16 high = qint16(sums.largest);
    Operands pair;
    int sum = 0;
    // With sums 5..10, the operands are each 0..10: (3, 1) sums to 4 and is redrawn, while (6, 3)
    // sums to 9 and is kept.
    do {
        pair.first = RandomBetween(random, zero, high);
        pair.second = RandomBetween(random, zero, high);
        sum = pair.first + pair.second;
    } while (sum > sums.largest || sum < sums.smallest);
    return pair;
}

Operands subtraction(qint16 high, RandomSource &random)
{
    const qint16 zero = 0;
    Operands pair;
    // Pairs whose first operand is smaller are redrawn, so the difference is never negative: with
    // high 10, (4, 7) is redrawn and (7, 4) gives 3. Equal operands are kept and give 0.
    do {
        pair.first = RandomBetween(random, zero, high);
        pair.second = RandomBetween(random, zero, high);
    } while (pair.first < pair.second);
    return pair;
}

Operands multiplication(qint16 level, RandomSource &random)
{
    const qint16 zero = 0;
    Operands pair;
    // No rejection here: every pair in 0..level is accepted, zero included.
    pair.first = RandomBetween(random, zero, level);
    pair.second = RandomBetween(random, zero, level);
    return pair;
}

Operands division(qint16 high, RandomSource &random)
{
    // Operands start at one, so the divisor is never zero and the modulo below is always defined.
    const qint16 one = 1;
    Operands pair;
    // With high 12, (12, 5) leaves a remainder and is redrawn, while (12, 4) is kept and gives 3.
    do {
        pair.first = RandomBetween(random, one, high);
        pair.second = RandomBetween(random, one, high);
    } while (pair.first < pair.second || pair.first % pair.second != 0);
    return pair;
}

} // namespace

FactRanges ranges(const SettingsStore &store)
{
    return FactRanges::read([&store](const RangeKey &key) { return readRange(store, key); });
}

std::optional<Operands> draw(const QString &ProblemType, const SettingsStore &store,
                             RandomSource &random)
{
    const std::optional<Mode> mode = Modes::fromName(ProblemType);
    // An unknown name returns before any key is read.
    if (!mode)
        return std::nullopt;
    // Only the keys of the mode drawn are read, as each problem is posed.
    switch (*mode) {
    case Mode::Addition: {
        const ModeInfo &row = Modes::info(Mode::Addition);
        return addition(
            FactRanges::additionSums(readRange(store, row.low), readRange(store, row.high)),
            random);
    }
    case Mode::Subtraction:
        return subtraction(operandBound(store, Mode::Subtraction), random);
    case Mode::Multiplication:
        return multiplication(operandBound(store, Mode::Multiplication), random);
    case Mode::Division:
        return division(operandBound(store, Mode::Division), random);
    }
    // Reached only for a Mode value outside the four cases.
    return std::nullopt;
}

Fact drawFact(Mode mode, const FactRanges &ranges, RandomSource &random)
{
    // The bound is read once for every mode, but addition uses the sums instead of it.
    const qint16 bound = qint16(ranges.bound(mode));
    Operands pair;
    switch (mode) {
    case Mode::Addition:
        pair = addition(ranges.sums(), random);
        break;
    case Mode::Subtraction:
        pair = subtraction(bound, random);
        break;
    case Mode::Multiplication:
        pair = multiplication(bound, random);
        break;
    case Mode::Division:
        pair = division(bound, random);
        break;
    }
    // Every pair drawn is a fact: a division drawn never has a remainder.
    return Fact::fromOperands(mode, pair.first, pair.second).value_or(Fact{mode, 0, 0});
}

} // namespace ProblemGenerator
