// Numeric reading, decimal text and the whole-number conversion, over any text and any double.
//
// Input: any bytes, read as UTF-8 text and as UTF-16 units (lone surrogates and all); the first
// eight bytes are also taken as a double.

#include "FuzzCheck.h"
#include "platform/Conversions.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

void checkReading(const QString &text)
{
    const double value = Conversions::numericValue(text);
    FUZZ_CHECK(std::isfinite(value));
    // Reading stops at the first character that cannot continue the number.
    FUZZ_CHECK(Conversions::numericValue(text + u'x') == value);
    if (const std::optional<double> strict = Conversions::strictNumber(text))
        FUZZ_CHECK(*strict == value);
}

void checkDouble(double x)
{
    const QString decimal = Conversions::decimalText(x);
    FUZZ_CHECK(!decimal.isEmpty());
    FUZZ_CHECK(!decimal.contains(u' ') && !decimal.contains(u','));
    // Numbers of a size the program shows (operands, counts, scores, seconds) are written out in
    // digits and read back to 15 significant digits.
    const double size = std::abs(x);
    if (std::isfinite(x) && size >= 1e-4 && size < 1e15) {
        FUZZ_CHECK(!decimal.contains(u'e'));
        const double back = Conversions::numericValue(decimal);
        FUZZ_CHECK(std::abs(back - x) <= 6e-15 * size);
        FUZZ_CHECK(Conversions::strictNumber(decimal) == back);
    }

    const qint16 whole = Conversions::toInt16(x);
    if (std::isfinite(x) && x > -32768.5 && x < 32767.5) {
        FUZZ_CHECK(std::abs(whole - x) <= 0.5);
        if (std::abs(whole - x) == 0.5)
            FUZZ_CHECK(whole % 2 == 0);
    } else if (x >= 32767.5) {
        FUZZ_CHECK(whole == 32767);
    } else if (x <= -32768.5) {
        FUZZ_CHECK(whole == -32768);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    checkReading(QString::fromUtf8(chars, qsizetype(size)));
    checkReading(QString(reinterpret_cast<const QChar *>(data), qsizetype(size / 2)));
    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        checkDouble(x);
    }
    return 0;
}
