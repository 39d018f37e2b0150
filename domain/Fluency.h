#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// How well a child knows one fact, judged from its latest tries.
enum class FactState { NotYetMet, NeedsPractice, Learning, Fluent };

// One answer to a fact.
struct FactTry
{
    bool right = false;
    qint64 responseMs = 0;
    qint64 checkedMs = 0;
    QString typed;
};

// The rule that says when a fact is known, shared by the progress program's grids and the
// practice program's review plan.
namespace Fluency {

// A right answer this quick counts towards fluency.
constexpr qint64 quickMs = 3000;
// How many of the latest tries the rule looks at.
constexpr int triesJudged = 3;
// How many of those must be right and quick.
constexpr int quickRightNeeded = 2;

// The state from the tries, oldest first: fluent when at least 2 of the last 3 were right within
// 3 seconds; otherwise learning when the last was right, needs practice when it was wrong; not
// yet met without tries. Fluency is judged first, so one slip after two quick right answers
// leaves a fact fluent.
FactState stateOf(const QList<FactTry> &tries);

} // namespace Fluency
