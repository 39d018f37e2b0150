#include "practice/ProblemGenerator.h"

#include "domain/FactRanges.h"
#include "domain/Modes.h"
#include "platform/Conversions.h"
#include "practice/MathFuncs.h"
#include "settings/SettingsStore.h"
#include "settings/SetupKeys.h"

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
    return qint16(FactRanges::operandBound(mode, readRange(store, Modes::info(mode).high)));
}

Operands addition(const SettingsStore &store, RandomSource &random)
{
    const ModeInfo &row = Modes::info(Mode::Addition);
    const SumRange sums =
        FactRanges::additionSums(readRange(store, row.low), readRange(store, row.high));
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

FactRanges ranges(const SettingsStore &store)
{
    return FactRanges::read([&store](const RangeKey &key) { return readRange(store, key); });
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
