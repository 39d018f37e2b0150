/*
 * Sends each problem either to the review plan or to random draws, depending on whether the asked
 * mode is the plan's, and passes answers on to the plan only for the problems it chose.
 */
#include "practice/ReviewProblems.h"

#include "domain/Modes.h"

ReviewProblems::ReviewProblems(ReviewPlan plan, const SettingsStore &store, RandomSource &random)
    : m_plan(std::move(plan)), m_store(store), m_random(store, random)
{}

std::optional<Operands> ReviewProblems::next(const QString &ProblemType)
{
    // Kept so that answered() reports to the plan only its own problems.
    m_lastPlanned = Modes::fromName(ProblemType) == m_plan.mode();
    if (!m_lastPlanned)
        return m_random.next(ProblemType);
    const Fact fact = m_plan.next(ProblemGenerator::ranges(m_store));
    // Every fact the ranges allow has operands within 16 bits: the ranges stop at 999.
    return Operands{qint16(fact.operand1()), qint16(fact.operand2())};
}

void ReviewProblems::answered(bool right)
{
    if (m_lastPlanned)
        m_plan.answered(right);
}
