/*
 * Builds facts from a problem's operands or captions, keeping division as divisor and quotient,
 * and rebuilds the shown operands and the answer in 64 bits so that no product of two ints
 * overflows.
 */
#include "domain/Fact.h"

#include <limits>

std::optional<Fact> Fact::fromOperands(Mode mode, int operand1, int operand2)
{
    if (mode != Mode::Division)
        return Fact{mode, operand1, operand2};
    // In 64 bits, so that the smallest int divided by -1 is a quotient too large, not a trap.
    if (operand2 == 0 || qint64(operand1) % operand2 != 0)
        return std::nullopt;
    const qint64 quotient = qint64(operand1) / operand2;
    // An exact division of ints can only exceed int for the smallest int divided by -1, which
    // gives nothing.
    if (quotient > std::numeric_limits<int>::max())
        return std::nullopt;
    // 56 / 7 divides exactly and gives (7, 8); 57 / 7 failed the remainder test above.
    return Fact{mode, operand2, int(quotient)};
}

std::optional<Fact> Fact::fromCaptions(QStringView operand1, QStringView sign, QStringView operand2)
{
    const std::optional<Mode> mode = Modes::fromSign(sign);
    if (!mode)
        return std::nullopt;
    bool firstOk = false;
    bool secondOk = false;
    // Trimmed, so " 12 " parses; the sign is matched exactly by Modes::fromSign.
    const int first = operand1.trimmed().toInt(&firstOk);
    const int second = operand2.trimmed().toInt(&secondOk);
    if (!firstOk || !secondOk)
        return std::nullopt;
    return fromOperands(*mode, first, second);
}

qint64 Fact::operand1() const
{
    // A division fact holds the divisor first, so the number divided is the product: (7, 8) shows
    // 56 / 7.
    return mode == Mode::Division ? qint64(first) * second : first;
}

qint64 Fact::operand2() const
{
    return mode == Mode::Division ? first : second;
}

qint64 Fact::answer() const
{
    switch (mode) {
    case Mode::Addition:
        return qint64(first) + second;
    case Mode::Subtraction:
        return qint64(first) - second;
    case Mode::Multiplication:
        return qint64(first) * second;
    case Mode::Division:
        return second;
    }
    return 0;
}
