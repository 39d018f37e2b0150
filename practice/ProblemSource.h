#pragma once

#include "practice/ProblemGenerator.h"

#include <QString>

#include <optional>

// Where the practice window gets each problem from: it asks for the operands of the next problem
// and says how each answer went.
class ProblemSource
{
public:
    virtual ~ProblemSource() = default;

    // The operands of the next problem of the mode named ProblemType, or nothing when it names no
    // mode.
    virtual std::optional<Operands> next(const QString &ProblemType) = 0;
    // The problem posed last was answered, right or wrong.
    virtual void answered(bool right) = 0;
};
