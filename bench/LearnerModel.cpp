/*
 * Keeps a list of (time, decay) traces for each fact and derives everything from it: activation
 * sums the traces' power-law decay, and recall chance and answer time follow from activation.
 * answer draws right or wrong, then appends a trace for that moment. One generator serves the
 * child's offset (drawn once in the constructor), each fact's alpha and every answer, so for a
 * given seed the order of addFact and answer calls fixes every draw.
 */
#include "LearnerModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

LearnerModel::LearnerModel(const Constants &constants, unsigned seed)
    : m_constants(constants), m_random(seed)
{
    m_childAlpha = std::normal_distribution<double>(0.0, m_constants.childSpread)(m_random);
}

int LearnerModel::addFact(double difficulty)
{
    std::normal_distribution<double> spread(0.0, m_constants.alphaSpread);
    Fact fact;
    fact.alpha =
        m_constants.alpha + m_childAlpha + m_constants.hardAlpha * difficulty + spread(m_random);
    m_facts.push_back(fact);
    return int(m_facts.size()) - 1;
}

double LearnerModel::activation(int fact, double now) const
{
    double sum = 0.0;
    for (const auto &[time, decay] : m_facts[std::size_t(fact)].traces) {
        // A trace is at least a second old when it is next looked at.
        sum += std::pow(std::max(now - time, 1.0), -decay);
    }
    // A fact never met has no traces, so its activation is minus infinity.
    return sum > 0.0 ? std::log(sum) : -std::numeric_limits<double>::infinity();
}

double LearnerModel::recallProbability(double activation) const
{
    if (std::isinf(activation))
        return 0.0;
    return 1.0 / (1.0 + std::exp((m_constants.tau - activation) / m_constants.s));
}

double LearnerModel::latency(double activation, int answerDigits) const
{
    return m_constants.F * std::exp(-activation) + m_constants.readSeconds +
           m_constants.digitSeconds * (answerDigits + 1);
}

double LearnerModel::failLatency(int answerDigits) const
{
    return latency(m_constants.tau, answerDigits);
}

LearnerModel::Answer LearnerModel::answer(int index, double now, int answerDigits)
{
    const double a = activation(index, now);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    Answer result;
    result.right = chance(m_random) < recallProbability(a);
    result.seconds = result.right ? latency(a, answerDigits) : failLatency(answerDigits);
    Fact &fact = m_facts[std::size_t(index)];
    // On a first encounter activation is minus infinity, so the new trace decays at the fact's
    // alpha alone.
    const double decay = std::isinf(a) ? fact.alpha : m_constants.c * std::exp(a) + fact.alpha;
    fact.traces.emplace_back(now, decay);
    return result;
}
