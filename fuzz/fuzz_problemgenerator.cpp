// The problem generator over any settings file, such as one edited by hand: drawing ends (a
// hang is a libFuzzer timeout), and the operands fit the ranges the settings window accepts: a
// sum within the addition range, no negative difference, no remainder, factors within the level,
// and within the very values stored when the window would have accepted them.
//
// Input: the settings file's bytes; the random draws follow from them.

#include "FuzzCheck.h"
#include "platform/Conversions.h"
#include "platform/RandomSource.h"
#include "practice/ProblemGenerator.h"
#include "settings/SettingsListing.h"
#include "settings/SettingsStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <random>

namespace {

class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    quint32 below(quint32 count) override
    {
        return std::uniform_int_distribution<quint32>(0, count - 1)(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

double stored(const SettingsStore &store, const char *key, const char *defaultValue)
{
    return Conversions::numericValue(store.GetSetting("Setup", key, defaultValue));
}

// Whether the settings window would take value for a bound of smallest..largest.
bool accepted(double value, double smallest, double largest)
{
    return value >= smallest && value <= largest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder().filePath(QStringLiteral("ZizodAved.ini"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    file.close();
    const SettingsStore store(path);

    quint64 seed = 0;
    std::memcpy(&seed, QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).constData(),
                sizeof seed);
    SeededRandom random(seed);

    const double low = stored(store, "AdditionLow", "0");
    const double high = stored(store, "AdditionHigh", "100");
    const double subtractionHigh = stored(store, "SubtractionHigh", "100");
    const double level = stored(store, "MultiplicationLevel", "12");
    const double divisionHigh = stored(store, "DivisionHigh", "10");
    // The addition range alone through the window's checks, the other boxes at values it takes.
    const bool additionAccepted = !SettingsListing::firstFailedCheck({.additionHigh = high,
                                                                      .additionLow = low,
                                                                      .subtractionHigh = 1,
                                                                      .multiplicationLevel = 1,
                                                                      .divisionHigh = 1,
                                                                      .numberOfProblems = 1});

    for (int problem = 0; problem < 3; ++problem) {
        const auto sum = ProblemGenerator::draw("Addition", store, random);
        FUZZ_CHECK(sum && sum->first >= 0 && sum->second >= 0);
        const int total = sum->first + sum->second;
        FUZZ_CHECK(total <= 999);
        if (additionAccepted)
            FUZZ_CHECK(total >= low && total <= high);

        const auto difference = ProblemGenerator::draw("Subtraction", store, random);
        FUZZ_CHECK(difference && difference->second >= 0);
        FUZZ_CHECK(difference->first >= difference->second && difference->first <= 999);
        if (accepted(subtractionHigh, 1, 999))
            FUZZ_CHECK(difference->first <= Conversions::toInt16(subtractionHigh));

        const auto product = ProblemGenerator::draw("Multiplication", store, random);
        FUZZ_CHECK(product && product->first >= 0 && product->second >= 0);
        FUZZ_CHECK(product->first <= 30 && product->second <= 30);
        if (accepted(level, 1, 30))
            FUZZ_CHECK(std::max(product->first, product->second) <= Conversions::toInt16(level));

        const auto quotient = ProblemGenerator::draw("Division", store, random);
        FUZZ_CHECK(quotient && quotient->second >= 1);
        FUZZ_CHECK(quotient->first >= quotient->second && quotient->first <= 999);
        FUZZ_CHECK(quotient->first % quotient->second == 0);
        if (accepted(divisionHigh, 1, 999))
            FUZZ_CHECK(quotient->first <= Conversions::toInt16(divisionHigh));
    }
    FUZZ_CHECK(!ProblemGenerator::draw("addition", store, random));
    return 0;
}
