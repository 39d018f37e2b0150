#include "practice/ReviewPlan.h"

#include "practice/ProblemGenerator.h"

#include <algorithm>
#include <tuple>

namespace {

// Draws of a fact not met before, before a test goes on without one: with nearly every fact of
// a small range met, 200 draws still find one of the few left most of the time.
constexpr int newFactDraws = 200;
// Draws of any fact other than the last one, for a range of one or two facts.
constexpr int randomDraws = 16;

auto order(const Fact &fact)
{
    return std::tuple(int(fact.mode), fact.first, fact.second);
}

// How close a fluent fact is to slipping: the longest of its quick right answers among its
// latest tries. A fact retrieved slowly is one the child barely holds (Mettler, Massey and
// Kellman's adaptive spacing uses response times so); typing takes part of the time, so facts
// with longer answers come a little earlier at the same strength.
qint64 slowestQuickAnswer(const FactMemory &memory)
{
    qint64 slowest = 0;
    for (const FactTry &attempt : memory.lastTries) {
        if (attempt.right && attempt.responseMs <= Fluency::quickMs)
            slowest = std::max(slowest, attempt.responseMs);
    }
    return slowest;
}

} // namespace

ReviewPlan::ReviewPlan(Mode mode, QHash<Fact, FactMemory> memories, qint64 today,
                       RandomSource &random)
    : m_mode(mode), m_memories(std::move(memories)), m_random(random)
{
    for (auto it = m_memories.cbegin(); it != m_memories.cend(); ++it) {
        if (it.key().mode != mode)
            continue;
        switch (it->state()) {
        case FactState::NotYetMet:
            break;
        case FactState::NeedsPractice:
            m_weak.append(it.key());
            break;
        case FactState::Learning:
            if (today - it->lastDay >= learningRestDays)
                m_learning.append(it.key());
            break;
        case FactState::Fluent:
            (dueDay(*it) <= today ? m_review : m_known).append(it.key());
            break;
        }
    }
    // The longest waiting first, so that facts take turns when there are more than a test holds;
    // the fact's numbers settle ties, so the plan does not depend on the hash's order.
    const auto memory = [this](const Fact &fact) -> const FactMemory & {
        return *m_memories.constFind(fact);
    };
    const auto byLastTry = [&memory](const Fact &a, const Fact &b) {
        return std::tuple(memory(a).lastMs(), order(a)) < std::tuple(memory(b).lastMs(), order(b));
    };
    // Fluent facts the slowest answered first, then the most overdue.
    const auto bySlowness = [&memory](const Fact &a, const Fact &b) {
        const FactMemory &x = memory(a);
        const FactMemory &y = memory(b);
        return std::tuple(-slowestQuickAnswer(x), dueDay(x), x.lastMs(), order(a)) <
               std::tuple(-slowestQuickAnswer(y), dueDay(y), y.lastMs(), order(b));
    };
    std::sort(m_weak.begin(), m_weak.end(), byLastTry);
    std::sort(m_learning.begin(), m_learning.end(), byLastTry);
    std::sort(m_review.begin(), m_review.end(), bySlowness);
    std::sort(m_known.begin(), m_known.end(), bySlowness);
}

qint64 ReviewPlan::dueDay(const FactMemory &memory)
{
    if (memory.steadyDays == 0)
        return memory.lastDay;
    const std::size_t step = std::min<std::size_t>(memory.steadyDays, reviewDays.size()) - 1;
    return memory.lastDay + reviewDays[step];
}

bool ReviewPlan::usable(const Fact &fact, const FactRanges &ranges) const
{
    if (fact == m_last || !ranges.allows(fact))
        return false;
    // A fact waiting to be asked again comes back at its own time, not sooner.
    return std::none_of(m_again.cbegin(), m_again.cend(),
                        [&fact](const auto &again) { return again.first == fact; });
}

ReviewPlan::Practised *ReviewPlan::practised(const Fact &fact)
{
    const auto found = std::find_if(m_practised.begin(), m_practised.end(),
                                    [&fact](const Practised &p) { return p.fact == fact; });
    return found == m_practised.end() ? nullptr : &*found;
}

std::optional<Fact> ReviewPlan::takeFrom(QList<Fact> &queue, const FactRanges &ranges)
{
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (usable(queue[i], ranges))
            return queue.takeAt(i);
    }
    return std::nullopt;
}

std::optional<Fact> ReviewPlan::takeAgain(int early, const FactRanges &ranges)
{
    for (qsizetype i = 0; i < m_again.size(); ++i) {
        const auto [fact, position] = m_again[i];
        if (position > m_position + early || fact == m_last)
            continue;
        if (ranges.allows(fact)) {
            m_again.removeAt(i);
            return fact;
        }
        // Setup has since put it out of range: once its turn has come it is dropped.
        if (position <= m_position)
            m_again.removeAt(i--);
    }
    return std::nullopt;
}

std::optional<Fact> ReviewPlan::takeNew(const FactRanges &ranges)
{
    if (m_newPosed >= newPerTest)
        return std::nullopt;
    for (int i = 0; i < newFactDraws; ++i) {
        const Fact fact = ProblemGenerator::drawFact(m_mode, ranges, m_random);
        if (!m_memories.contains(fact) && !practised(fact) && usable(fact, ranges)) {
            ++m_newPosed;
            return fact;
        }
    }
    return std::nullopt;
}

std::optional<Fact> ReviewPlan::rehearsal(const FactRanges &ranges)
{
    // The fact answered right least often in this test, and of those the one asked longest ago.
    const Practised *best = nullptr;
    for (const Practised &candidate : m_practised) {
        if (!usable(candidate.fact, ranges))
            continue;
        if (!best || std::tuple(candidate.right, candidate.lastPosition) <
                         std::tuple(best->right, best->lastPosition))
            best = &candidate;
    }
    return best ? std::optional<Fact>(best->fact) : std::nullopt;
}

std::optional<Fact> ReviewPlan::known(const FactRanges &ranges)
{
    // Round the fluent facts, the slowest answered first, starting again once all were asked.
    for (qsizetype i = 0; i < m_known.size(); ++i) {
        const Fact &fact = m_known[(m_nextKnown + i) % m_known.size()];
        if (usable(fact, ranges)) {
            m_nextKnown = (m_nextKnown + i + 1) % m_known.size();
            ++m_knownPosed;
            return fact;
        }
    }
    return std::nullopt;
}

Fact ReviewPlan::pose(const Fact &fact, Reason reason)
{
    m_last = fact;
    m_lastReason = reason;
    switch (reason) {
    case Reason::Weak:
    case Reason::Learning:
    case Reason::New:
        m_practised.append({fact, m_position, 0});
        break;
    case Reason::Again:
    case Reason::Rehearsal:
        if (Practised *entry = practised(fact))
            entry->lastPosition = m_position;
        break;
    case Reason::Review:
    case Reason::Known:
    case Reason::Random:
        break;
    }
    return fact;
}

bool ReviewPlan::knownTurn(int position) const
{
    return position % knownEvery == 0 && !(m_review.isEmpty() && m_known.isEmpty());
}

bool ReviewPlan::turnTaken(int position) const
{
    return knownTurn(position) ||
           std::any_of(m_again.cbegin(), m_again.cend(),
                       [position](const auto &again) { return again.second == position; });
}

Fact ReviewPlan::next(const FactRanges &ranges)
{
    ++m_position;
    if (knownTurn(m_position)) {
        // The known fact between the others, before anything else, so that a child who misses
        // fact after fact still meets one they know every few problems: one due for review if
        // there is one, so reviews keep their days however much there is to practise.
        if (const std::optional<Fact> fact = takeFrom(m_review, ranges))
            return pose(*fact, Reason::Review);
        if (const std::optional<Fact> fact = known(ranges))
            return pose(*fact, Reason::Known);
    }
    // A fact answered wrong comes back first once its turn has come.
    if (const std::optional<Fact> fact = takeAgain(0, ranges))
        return pose(*fact, Reason::Again);
    if (const std::optional<Fact> fact = takeFrom(m_weak, ranges))
        return pose(*fact, Reason::Weak);
    if (const std::optional<Fact> fact = takeNew(ranges))
        return pose(*fact, Reason::New);
    if (const std::optional<Fact> fact = takeFrom(m_learning, ranges))
        return pose(*fact, Reason::Learning);
    if (const std::optional<Fact> fact = takeFrom(m_review, ranges))
        return pose(*fact, Reason::Review);
    // Each fluent fact once before a fact already practised in this test is asked yet again:
    // an ask moments after the last does little for the days after, one of a fact not seen for
    // days does more.
    if (m_knownPosed < m_known.size()) {
        if (const std::optional<Fact> fact = known(ranges))
            return pose(*fact, Reason::Known);
    }
    if (const std::optional<Fact> fact = rehearsal(ranges))
        return pose(*fact, Reason::Rehearsal);
    if (const std::optional<Fact> fact = known(ranges))
        return pose(*fact, Reason::Known);
    // With nothing else to ask, a missed fact comes back early (never sooner than the second
    // problem after it) rather than a random draw taking one of the problems it waits for, which
    // in a range of a few facts could push it past its turn.
    if (const std::optional<Fact> fact = takeAgain(returnAfter - 2, ranges))
        return pose(*fact, Reason::Again);
    // Nothing of the child's left to ask: any fact the ranges allow, one not waiting to come
    // back and not the last when the ranges hold such a fact.
    Fact fact = ProblemGenerator::drawFact(m_mode, ranges, m_random);
    for (int i = 1; i < randomDraws && !usable(fact, ranges); ++i)
        fact = ProblemGenerator::drawFact(m_mode, ranges, m_random);
    return pose(fact, Reason::Random);
}

void ReviewPlan::answered(bool right)
{
    if (!m_last)
        return;
    Practised *entry = practised(*m_last);
    if (right) {
        if (entry)
            ++entry->right;
        return;
    }
    // Its turn: returnAfter problems later, or sooner when that problem belongs to the known
    // fact or to another missed fact, but never the very next one. Only when all of those are
    // taken (three or more missed facts waiting at once) does it wait longer: the known fact
    // between keeps its turn even then.
    int turn = m_position + returnAfter;
    for (int position = turn; position >= m_position + 2; --position) {
        if (!turnTaken(position)) {
            turn = position;
            break;
        }
    }
    m_again.append({*m_last, turn});
    // A fluent fact that slipped is practised like the others from now on.
    if (!entry)
        m_practised.append({*m_last, m_position, 0});
}
