#pragma once

#include "domain/Fluency.h"

#include <QList>

// What a child's answers so far say of one fact: its latest tries, which the fluency rule judges,
// and on how many separate days since it last slipped it was answered right and quickly, which
// spaces its reviews. Built one answer at a time, oldest first, by the history as it records
// answers and by anything that replays them, so each holds the same.
struct FactMemory
{
    // Every answer to the fact.
    int tries = 0;
    // The latest tries, at most Fluency::triesJudged, oldest first; their typed texts are not kept.
    QList<FactTry> lastTries;
    // The local calendar day (a Julian day number) of the latest try.
    qint64 lastDay = 0;
    // Separate days with a right answer within Fluency::quickMs since the last wrong or slow one,
    // and the latest of those days.
    int steadyDays = 0;
    qint64 lastSteadyDay = 0;

    // Takes in one more answer, given on the local calendar day day.
    void add(bool right, qint64 responseMs, qint64 checkedMs, qint64 day);

    FactState state() const { return Fluency::stateOf(lastTries); }
    qint64 lastMs() const { return lastTries.isEmpty() ? 0 : lastTries.back().checkedMs; }
};
