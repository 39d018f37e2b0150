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
    if (quotient > std::numeric_limits<int>::max())
        return std::nullopt;
    return Fact{mode, operand2, int(quotient)};
}

qint64 Fact::operand1() const
{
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
