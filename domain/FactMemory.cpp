/*
 * Counts each try and keeps a window of the latest tries for the fluency rule.
 */
#include "domain/FactMemory.h"

void FactMemory::add(bool right, qint64 responseMs, qint64 checkedMs, qint64 day)
{
    ++tries;
    lastTries.append({right, responseMs, checkedMs, QString()});
    if (lastTries.size() > Fluency::triesJudged)
        lastTries.removeFirst();
    lastDay = day;
    if (!right || responseMs > Fluency::quickMs) {
        steadyDays = 0;
        lastSteadyDay = 0;
    } else if (steadyDays == 0 || day != lastSteadyDay) {
        ++steadyDays;
        lastSteadyDay = day;
    }
}
