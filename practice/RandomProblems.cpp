/*
 * Passes each request to ProblemGenerator::draw, so ranges are reread per problem; answers change
 * nothing.
 */
#include "practice/RandomProblems.h"

RandomProblems::RandomProblems(const SettingsStore &store, RandomSource &random)
    : m_store(store), m_random(random)
{}

std::optional<Operands> RandomProblems::next(const QString &ProblemType)
{
    return ProblemGenerator::draw(ProblemType, m_store, m_random);
}

void RandomProblems::answered(bool) {}
