#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The number rules every reader and writer of the program shares.
namespace Conversions {

// Reads the number at the start of text. Leading blanks (spaces and tabs) are skipped, an
// optional sign is read, then digits with at most one period as the decimal point; reading stops
// at the first character that cannot continue the number. A text without a number reads as 0.
// Exponents (12e3) and radix prefixes (&H10) are not read: they stop the number like any other
// letter, so 12e3 reads as 12 and &H10 as 0. A digit string too large for a double reads as the
// largest finite double of its sign, never as infinity.
double numericValue(QStringView text);

// The number a text holds when it is nothing but a number (spaces and tabs at either end
// allowed), read as numericValue() reads it; nothing for any other text ("1abc", "", "abc").
std::optional<double> strictNumber(QStringView text);

// The shortest decimal form with at most 15 significant digits, "." as the decimal point and
// "-" for negatives: 2.0 / 3 * 100 gives "66.6666666666667", 0.5 gives "0.5".
QString decimalText(double value);

// Rounds to the nearest whole number, a half to the even neighbour, and limits the result to
// the signed 16-bit range.
qint16 toInt16(double value);

// Whether toInt16() takes value as it rounds, without holding it at an end of the range.
bool fitsInt16(double value);

} // namespace Conversions
