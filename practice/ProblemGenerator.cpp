#include "practice/ProblemGenerator.h"

#include "platform/Conversions.h"
#include "practice/MathFuncs.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ProblemGenerator {

namespace {

// The ranges the settings window accepts.
constexpr double largestNumber = 999;
constexpr double largestLevel = 30;

double readRange(const SettingsStore &store, const QString &key, const QString &defaultValue)
{
    return Conversions::numericValue(store.GetSetting(QStringLiteral("Setup"), key, defaultValue));
}

qint16 operandBound(double value, double smallest, double largest)
{
    return Conversions::toInt16(std::clamp(value, smallest, largest));
}

Operands addition(const SettingsStore &store, RandomSource &random)
{
    const SumRange sums = additionSums(readRange(store, QStringLiteral("AdditionLow"), "0"),
                                       readRange(store, QStringLiteral("AdditionHigh"), "100"));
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
    const qint16 high =
        operandBound(readRange(store, QStringLiteral("SubtractionHigh"), "100"), 1, largestNumber);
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
    const qint16 level = operandBound(readRange(store, QStringLiteral("MultiplicationLevel"), "12"),
                                      1, largestLevel);
    Operands pair;
    pair.first = RandomBetween(random, zero, level);
    pair.second = RandomBetween(random, zero, level);
    return pair;
}

Operands division(const SettingsStore &store, RandomSource &random)
{
    const qint16 one = 1;
    const qint16 high =
        operandBound(readRange(store, QStringLiteral("DivisionHigh"), "10"), 1, largestNumber);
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
    low = std::clamp(low, 0.0, largestNumber);
    high = std::clamp(high, 0.0, largestNumber);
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
    if (ProblemType == u"Addition")
        return addition(store, random);
    if (ProblemType == u"Subtraction")
        return subtraction(store, random);
    if (ProblemType == u"Multiplication")
        return multiplication(store, random);
    if (ProblemType == u"Division")
        return division(store, random);
    return std::nullopt;
}

} // namespace ProblemGenerator
