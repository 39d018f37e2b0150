/*
 * Table-driven QTest cases fix the number rules: a lenient reader that takes the leading plain
 * decimal or 0, a strict reader that accepts only a whole number padded by tabs or ASCII blanks, a
 * decimal writer that rounds to 15 significant digits, a rounding narrowing to the 16-bit range,
 * and the lookup from operator sign to mode name. Each pair of slots follows QTest's pattern: the
 * _data slot declares columns and named rows, and the slot of the same name runs once per row,
 * fetching its values and comparing.
 */
#include "domain/Modes.h"
#include "platform/Conversions.h"

#include <QTest>

#include <cfloat>

using namespace Conversions;

// The number rules every reader and writer shares.
class tst_Conversions : public QObject
{
    Q_OBJECT
private slots:
    void numericValue_data();
    void numericValue();
    void strictNumber_data();
    void strictNumber();
    void decimalText_data();
    void decimalText();
    void toInt16_data();
    void toInt16();
    void modeNameForSign_data();
    void modeNameForSign();
};

void tst_Conversions::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole") << "12" << 12.0;
    // Reading stops at the first character that cannot continue a plain decimal, and the text read
    // so far is the result rather than a failure.
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("leading blank") << " 7" << 7.0;
    QTest::newRow("leading tab and blanks") << "\t  7" << 7.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("negative") << "-1" << -1.0;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("negative point first") << "-.5" << -0.5;
    QTest::newRow("trailing point") << "2." << 2.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("comma stops") << "1,5" << 1.0;
    // A lowercase or capital e ends the number, so "12e3" reads as 12, not 12000.
    QTest::newRow("exponent not read") << "12e3" << 12.0;
    QTest::newRow("capital exponent not read") << "1E2" << 1.0;
    // Only plain decimals are read, so a prefixed hex form yields 0.
    QTest::newRow("hex prefix not read") << "&H10" << 0.0;
    QTest::newRow("blank inside stops") << "1 2" << 1.0;
    QTest::newRow("blank after sign stops") << "- 3" << 0.0;
    // Only ASCII digits count: the Arabic-Indic digit after the 4 ends the number.
    QTest::newRow("non-ascii digit stops") << QString::fromUtf8("4\u0663") << 4.0;
    // Four hundred nines overflow a double; the reader clamps to the largest finite value of the
    // matching sign instead of infinity.
    QTest::newRow("huge") << QString(400, u'9') << DBL_MAX;
    QTest::newRow("huge negative") << u'-' + QString(400, u'9') << -DBL_MAX;
    // A fraction below the smallest double comes back as 0.
    QTest::newRow("tiny fraction") << "0." + QString(400, u'0') + "1" << 0.0;
}

void tst_Conversions::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Conversions::numericValue(text), expected);
}

void tst_Conversions::strictNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("one") << "1" << true << 1.0;
    // Unlike numericValue, any leftover text rejects the whole input, but blanks and tabs around
    // the number are allowed.
    QTest::newRow("blanks around") << " 1 " << true << 1.0;
    QTest::newRow("one point oh") << "1.0" << true << 1.0;
    QTest::newRow("minus one") << "-1" << true << -1.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("word") << "yes" << false << 0.0;
    QTest::newRow("trailing letters") << "1abc" << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    QTest::newRow("tabs around") << "\t1\t" << true << 1.0;
    // Found by fuzzing: a number numericValue() reads as 0 must not count as a number here.
    QTest::newRow("thin space before") << QString(QChar(0x2009)) + u'1' << false << 0.0;
    // The no-break space after the digit is rejected just as the thin space is.
    QTest::newRow("no-break space after") << u'1' + QString(QChar(0x00A0)) << false << 0.0;
}

void tst_Conversions::strictNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> number = Conversions::strictNumber(text);
    QCOMPARE(number.has_value(), isNumber);
    // The value column is read only when the row expects a number.
    if (isNumber)
        QCOMPARE(*number, value);
}

void tst_Conversions::decimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Two thirds of 100 is 66.66666666666667 at full precision; rounding to 15 significant digits
    // gives 66.6666666666667.
    QTest::newRow("two thirds percent") << 2.0 / 3 * 100 << "66.6666666666667";
    // Rounding to 15 digits means a product that lands a hair off a round value still prints
    // plainly, here as "85".
    QTest::newRow("17 of 20") << 17.0 / 20 * 100 << "85";
    QTest::newRow("33 of 40") << 33.0 / 40 * 100 << "82.5";
    QTest::newRow("16 of 20") << 16.0 / 20 * 100 << "80";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative") << -3.0 << "-3";
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero prints without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole") << 999.0 << "999";
    QTest::newRow("one third") << 1.0 / 3 << "0.333333333333333";
}

void tst_Conversions::decimalText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(Conversions::decimalText(value), expected);
}

void tst_Conversions::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // Halves round to the even neighbour: 2.5 goes to 2, 3.5 to 4, and -2.5 to -2.
    QTest::newRow("2.5 to even") << 2.5 << 2;
    QTest::newRow("3.5 to even") << 3.5 << 4;
    QTest::newRow("-2.5 to even") << -2.5 << -2;
    QTest::newRow("2.4") << 2.4 << 2;
    QTest::newRow("2.6") << 2.6 << 3;
    QTest::newRow("top") << 32767.0 << 32767;
    // 32767.5 rounds to the even 32768, which is then held at the top of the range instead of
    // wrapping.
    QTest::newRow("top half rounds up, limited") << 32767.5 << 32767;
    QTest::newRow("above top") << 40000.0 << 32767;
    QTest::newRow("bottom") << -32768.0 << -32768;
    QTest::newRow("below bottom") << -1e9 << -32768;
    QTest::newRow("largest double") << DBL_MAX << 32767;
    QTest::newRow("lowest double") << -DBL_MAX << -32768;
}

void tst_Conversions::toInt16()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // The result is converted to int so it compares against the int column.
    QCOMPARE(int(Conversions::toInt16(value)), expected);
}

void tst_Conversions::modeNameForSign_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("mode");
    QTest::newRow("+") << "+"
                       << "Addition";
    QTest::newRow("-") << "-"
                       << "Subtraction";
    QTest::newRow("X") << "X"
                       << "Multiplication";
    QTest::newRow("/") << "/"
                       << "Division";
    // Matching is exact: a small x, a sign with a blank before it, or no text gives an empty mode
    // name.
    QTest::newRow("small x") << "x"
                             << "";
    QTest::newRow("padded") << " +"
                            << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Conversions::modeNameForSign()
{
    QFETCH(QString, sign);
    QFETCH(QString, mode);
    QCOMPARE(Modes::nameForSign(sign), mode);
}

// The tests need no application object, so the main function creates none.
QTEST_APPLESS_MAIN(tst_Conversions)
#include "tst_conversions.moc"
