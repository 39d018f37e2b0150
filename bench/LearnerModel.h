#pragma once

#include <random>
#include <vector>

// A simulated child's memory of arithmetic facts: the ACT-R activation model of Pavlik and
// Anderson (2005) as open fact-learning software uses it. Each encounter j of a fact (a problem
// answered, after which the right answer is shown) leaves a trace that decays with its own rate
// d_j = c * e^(A(t_j)) + alpha_fact, where A(t_j) is the fact's activation when it was met; the
// activation at time t is A(t) = ln sum_j (t - t_j)^(-d_j). The fact is recalled with probability
// 1 / (1 + e^((tau - A) / s)), in F * e^(-A) seconds plus the time to read the problem and type
// the answer; a fact not recalled takes as long as a retrieval that reaches the threshold,
// F * e^(-tau), before the child types a wrong answer. Time between sessions counts as
// sessionGapScale of its length (psychological time): without that, what is learnt one day would
// be gone the next. The child's reading and typing times are a child's, not a laboratory adult's:
// see the constants.
class LearnerModel
{
public:
    struct Constants
    {
        double c = 0.25;           // decay scaling
        double alpha = 0.3;        // decay intercept of an easy fact
        double hardAlpha = 0.1;    // added to alpha for the hardest facts, in proportion between
        double alphaSpread = 0.02; // the child's own variation of each fact's alpha (sd)
        double childSpread = 0.02; // one child forgets faster than another: added to every alpha
        double tau = -0.8;         // retrieval threshold
        double s = 0.5;            // retrieval noise
        double F = 1.0;            // latency factor, seconds
        // A child of 8 to 10 taking in "7 X 8" in the window and finding the answer box.
        double readSeconds = 0.8;
        // A child typing a digit it knows, or Enter: about two and a half keys a second, slower
        // than an adult's touch typing and faster than a child copying text.
        double digitSeconds = 0.4;
        double sessionGapScale = 0.025; // psychological share of the time between sessions
    };

    struct Answer
    {
        bool right = false;
        double seconds = 0.0;
    };

    // One fact's traces, with its own decay intercept.
    struct Fact
    {
        double alpha = 0.3;
        std::vector<std::pair<double, double>> traces; // (time, decay)
    };

    LearnerModel(const Constants &constants, unsigned seed);

    // Adds a fact of the given difficulty (0 easiest, 1 hardest); returns its index.
    int addFact(double difficulty);

    double activation(int fact, double now) const;
    double recallProbability(double activation) const;
    // The seconds a recalled fact takes to answer, with answerDigits digits to type.
    double latency(double activation, int answerDigits) const;
    // The seconds a fact not recalled takes: the retrieval gives up at the threshold, then the
    // child types a wrong answer of as many digits.
    double failLatency(int answerDigits) const;

    // The child answers a problem of the fact at time now (psychological seconds), sees the
    // right answer, and remembers the encounter.
    Answer answer(int fact, double now, int answerDigits);

    const Constants &constants() const { return m_constants; }

private:
    Constants m_constants;
    std::mt19937 m_random;
    double m_childAlpha = 0.0;
    std::vector<Fact> m_facts;
};
