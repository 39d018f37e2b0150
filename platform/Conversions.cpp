/*
 * Reading and writing of numbers shared by the program. numericValue() skips leading blanks, takes
 * a sign, then copies digits and at most one period into a plain ASCII string for std::from_chars
 * in fixed format. strictNumber() first checks that a trimmed text has nothing but that shape,
 * then reads it through numericValue(), so both give the same value for the same number.
 * decimalText(), toInt16() and fitsInt16() handle writing and 16-bit rounding.
 */
#include "platform/Conversions.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace Conversions {

double numericValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // Holds only digits and at most one period, never the sign, so "-3.5x" leaves "3.5" here with
    // negative set.
    std::string digits;
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digits += char(c);
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            digits += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    // A lone sign or period, such as "-" or ".", has no digit and reads as 0.
    if (!seenDigit)
        return 0.0;

    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    Q_UNUSED(end);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double; a run of digits that underflows is a tiny fraction, so 0.
        const bool tiny = digits.find_first_of("123456789") > digits.find('.');
        // If the first nonzero digit comes after the period, as in a period followed by 400 zeros
        // and a 1, the number is too small rather than too large.
        value = tiny ? 0.0 : DBL_MAX;
    } else if (std::isinf(value)) {
        value = DBL_MAX;
    }
    return negative ? -value : value;
}

std::optional<double> strictNumber(QStringView text)
{
    // The blanks numericValue() skips, and no others: a thin space before a number stops it.
    const auto isBlank = [](QChar c) {
        return c == u' ' || c == u'\t';
    };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            seenDigit = true;
        else if (c == u'.' && !seenPoint)
            seenPoint = true;
        else
            return std::nullopt;
    }
    if (!seenDigit)
        return std::nullopt;
    // The text is already trimmed, so numericValue() reads the whole of it.
    return numericValue(text);
}

QString decimalText(double value)
{
    // -0.0 compares equal to 0.0, so negative zero also prints as "0".
    if (value == 0.0 || std::isnan(value))
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

qint16 toInt16(double value)
{
    if (std::isnan(value))
        return 0;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(value);
    // Clamped before the cast, because converting a double outside the qint16 range to an integer
    // is undefined: 40000.4 gives 32767, and 2.5 rounds to 2.
    if (rounded <= -32768.0)
        return -32768;
    if (rounded >= 32767.0)
        return 32767;
    return qint16(rounded);
}

bool fitsInt16(double value)
{
    const double rounded = std::nearbyint(value);
    // NaN fails both comparisons, so it does not fit, while toInt16() turns it into 0.
    return rounded >= -32768.0 && rounded <= 32767.0;
}

} // namespace Conversions
