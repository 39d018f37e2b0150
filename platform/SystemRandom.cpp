/*
 * Draws uniformly from one generator; a count of 0 or 1 gives 0 without drawing.
 */
#include "platform/SystemRandom.h"

SystemRandom::SystemRandom() : m_generator(QRandomGenerator::securelySeeded()) {}

quint32 SystemRandom::below(quint32 count)
{
    return count <= 1 ? 0 : m_generator.bounded(count);
}
