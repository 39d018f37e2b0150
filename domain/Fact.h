#pragma once

#include "domain/Modes.h"

#include <QHashFunctions>
#include <QStringView>

#include <optional>

// One arithmetic fact: a mode and its two numbers. Addition and multiplication keep the first and
// second number, subtraction the number subtracted from and the number subtracted, and division
// the divisor and the quotient, so that one row of division facts is one times table read
// backwards and 56 / 7 is the fact (7, 8).
struct Fact
{
    Mode mode = Mode::Addition;
    int first = 0;
    int second = 0;

    // The fact a problem poses, from its operands as shown (for division the number divided and
    // the divisor); nothing for a division by zero or with a remainder.
    static std::optional<Fact> fromOperands(Mode mode, int operand1, int operand2);
    // The fact of a problem as its captions show it: the operands as whole numbers (blanks
    // around them allowed) and the sign of a mode; nothing for any other texts.
    static std::optional<Fact> fromCaptions(QStringView operand1, QStringView sign,
                                            QStringView operand2);

    // The operands as the problem shows them: for division the number divided and the divisor.
    qint64 operand1() const;
    qint64 operand2() const;
    // The right answer.
    qint64 answer() const;

    friend bool operator==(const Fact &, const Fact &) = default;
};

inline size_t qHash(const Fact &fact, size_t seed = 0)
{
    return qHashMulti(seed, int(fact.mode), fact.first, fact.second);
}
