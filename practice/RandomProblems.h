#pragma once

#include "practice/ProblemSource.h"

class RandomSource;
class SettingsStore;

// Every problem drawn at random from the ranges in Setup, read afresh for each problem: the
// problem generator as it has always posed problems.
class RandomProblems : public ProblemSource
{
public:
    RandomProblems(const SettingsStore &store, RandomSource &random);

    std::optional<Operands> next(const QString &ProblemType) override;
    void answered(bool right) override;

private:
    const SettingsStore &m_store;
    RandomSource &m_random;
};
