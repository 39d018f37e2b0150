#pragma once

#include "domain/Fact.h"
#include "domain/FactMemory.h"
#include "domain/FactRanges.h"

#include <QHash>
#include <QList>

#include <array>
#include <optional>

class RandomSource;

// Chooses the facts of one test from what a child's answers say of each fact: the facts that need
// practice first, then a few not met yet, then the ones being learnt, then fluent facts due for
// review, with a fluent fact between them; a fact answered wrong comes back a few problems later
// until it is answered right. New facts come before the ones being learnt so that a child who
// learns slowly still meets a few each test instead of drilling the same slow facts for weeks; a
// fact being learnt rests a few days between asks, and of the fluent facts the ones answered
// slowest come first, as they are the closest to slipping (see the README's learning benchmark).
// It knows nothing of windows or files: it is given the memories and today's date, asked for one
// fact after another and told each answer.
class ReviewPlan
{
public:
    // Why a fact was chosen.
    enum class Reason {
        Again,     // answered wrong earlier in this test
        Weak,      // wrong in its last try before the test
        Learning,  // right in its last try, not fluent yet
        Review,    // fluent, and its interval since it was last seen has passed
        New,       // not met before
        Known,     // fluent and not due: the known fact between the others
        Rehearsal, // met in this test and not yet fluent, asked once more
        Random,    // nothing else left: any fact the ranges allow
    };

    // Every knownEvery-th problem is a fluent fact when the child has one, whatever else waits.
    // One known fact to three practised keeps a success in every few answers, as incremental
    // rehearsal does, without spending much of a short test on what the child knows (see the
    // README's review plan section).
    static constexpr int knownEvery = 4;
    // At most this many facts not met before in one test: children take in about four new facts
    // in a session.
    static constexpr int newPerTest = 4;
    // A fact answered wrong is asked again this many problems later (one or two sooner when that
    // problem is the known fact's or another missed fact's): three others in between, the
    // longest wait that still brings it back within a few problems. Each problem between lets
    // the child's memory of the answer just shown fade a little more, so the ask that follows does
    // more for the days after (see the README's learning benchmark).
    static constexpr int returnAfter = 4;
    // Days a fact right in its last try but not fluent yet rests before it is asked again: asked
    // every day, what the child learns of it one day is still fresh the next and lasts less.
    static constexpr int learningRestDays = 3;
    // Days until a fluent fact is reviewed, by its number of separate steady days (1, 2, 3...);
    // the last interval repeats. A fact that slipped since it was last steady is due at once.
    static constexpr std::array<int, 6> reviewDays = {1, 3, 7, 14, 30, 60};

    // The test's facts for mode, today being the local calendar day (Julian day number) the test
    // is taken on; random draws the facts not met before.
    ReviewPlan(Mode mode, QHash<Fact, FactMemory> memories, qint64 today, RandomSource &random);

    // The day a fluent fact's review falls due.
    static qint64 dueDay(const FactMemory &memory);

    // The fact of the next problem, within ranges (which Setup may change during a test), and
    // why it was chosen.
    Fact next(const FactRanges &ranges);
    Reason lastReason() const { return m_lastReason; }
    // The answer to the fact next() gave last was judged.
    void answered(bool right);

    Mode mode() const { return m_mode; }

private:
    // Facts posed in this test that were not fluent, or slipped: each with the position it was
    // last posed at and how often it was answered right in this test.
    struct Practised
    {
        Fact fact;
        int lastPosition = 0;
        int right = 0;
    };

    std::optional<Fact> takeFrom(QList<Fact> &queue, const FactRanges &ranges);
    // A fact answered wrong in this test whose turn has come, or comes within early problems.
    std::optional<Fact> takeAgain(int early, const FactRanges &ranges);
    std::optional<Fact> takeNew(const FactRanges &ranges);
    std::optional<Fact> rehearsal(const FactRanges &ranges);
    std::optional<Fact> known(const FactRanges &ranges);
    bool usable(const Fact &fact, const FactRanges &ranges) const;
    // Whether the problem at position goes to a fluent fact: every knownEvery-th, when the child
    // has one.
    bool knownTurn(int position) const;
    // Whether the problem at position goes to a fluent fact or to a fact missed earlier.
    bool turnTaken(int position) const;
    Fact pose(const Fact &fact, Reason reason);
    Practised *practised(const Fact &fact);

    Mode m_mode;
    QHash<Fact, FactMemory> m_memories;
    RandomSource &m_random;
    QList<Fact> m_weak;
    QList<Fact> m_learning;
    QList<Fact> m_review;
    QList<Fact> m_known;
    qsizetype m_nextKnown = 0;
    // Fluent facts asked in this test as the known fact or in place of a practised one.
    qsizetype m_knownPosed = 0;
    int m_newPosed = 0;
    // The problems of this test so far, 1 for the first.
    int m_position = 0;
    std::optional<Fact> m_last;
    Reason m_lastReason = Reason::Random;
    // Facts answered wrong in this test, with the position they come back at.
    QList<std::pair<Fact, int>> m_again;
    QList<Practised> m_practised;
};
