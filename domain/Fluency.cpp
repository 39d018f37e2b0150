/*
 * Judges a fact from at most its latest triesJudged tries, and checks fluency before the last try.
 */
#include "domain/Fluency.h"

namespace Fluency {

FactState stateOf(const QList<FactTry> &tries)
{
    if (tries.isEmpty())
        return FactState::NotYetMet;
    int quickRight = 0;
    const qsizetype first = qMax<qsizetype>(0, tries.size() - triesJudged);
    for (qsizetype i = first; i < tries.size(); ++i) {
        if (tries[i].right && tries[i].responseMs <= quickMs)
            ++quickRight;
    }
    if (quickRight >= quickRightNeeded)
        return FactState::Fluent;
    // Right in 2 s, right in 5 s, then wrong gives one quick right answer, so the fact needs
    // practice.
    return tries.back().right ? FactState::Learning : FactState::NeedsPractice;
}

} // namespace Fluency
