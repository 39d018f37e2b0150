#include "practice/MathFuncs.h"

#include "platform/RandomSource.h"

qint16 RandomBetween(RandomSource &random, const qint16 &Low, const qint16 &High)
{
    // Computed in int: High - Low + 1 would overflow 16 bits for the widest ranges.
    const int count = int(High) - int(Low) + 1;
    if (count <= 1)
        return Low;
    return qint16(int(Low) + int(random.below(quint32(count))));
}
