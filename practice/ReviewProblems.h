#pragma once

#include "practice/ProblemSource.h"
#include "practice/RandomProblems.h"
#include "practice/ReviewPlan.h"

class SettingsStore;

// The problems of a test that follows the review plan: the plan chooses each fact, within the
// ranges in Setup as they are when the problem is posed. A mode the plan was not made for (which
// a test does not change into) is drawn at random as always.
class ReviewProblems : public ProblemSource
{
public:
    ReviewProblems(ReviewPlan plan, const SettingsStore &store, RandomSource &random);

    std::optional<Operands> next(const QString &ProblemType) override;
    void answered(bool right) override;

    const ReviewPlan &plan() const { return m_plan; }

private:
    ReviewPlan m_plan;
    const SettingsStore &m_store;
    RandomProblems m_random;
    // Whether the problem posed last came from the plan, which hears only of its own answers.
    bool m_lastPlanned = false;
};
