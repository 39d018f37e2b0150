#include "progress/CsvWriter.h"

#include <QRegularExpression>

namespace {

// Whether a spreadsheet opening the file would run the text as a formula: it begins with one
// of the characters that start one. A lone sign (the sign column's + and -) and a plain number
// (a negative answer typed, a count) are values, not formulas, and stay as they are.
bool startsFormula(const QString &text)
{
    static const QString starters = QStringLiteral("=+-@\t\r");
    if (text.isEmpty() || !starters.contains(text.front()))
        return false;
    if (text == u"+" || text == u"-")
        return false;
    static const QRegularExpression number(QStringLiteral("^-[0-9]+(\\.[0-9]+)?$"));
    return !number.match(text).hasMatch();
}

} // namespace

QString CsvWriter::number(double value)
{
    return QString::number(value, 'g', 15);
}

QString CsvWriter::number(std::optional<double> value)
{
    return value ? number(*value) : QString();
}

QByteArray CsvWriter::field(const QString &text)
{
    // Kept as text by the apostrophe, which spreadsheets show without it; quoted so that the
    // apostrophe stays inside the field.
    const bool neutralised = startsFormula(text);
    QByteArray bytes = (neutralised ? QLatin1Char('\'') + text : text).toUtf8();
    const bool quoted = neutralised || bytes.contains(',') || bytes.contains('"') ||
                        bytes.contains('\r') || bytes.contains('\n');
    if (!quoted)
        return bytes;
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

void CsvWriter::addRecord(const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            m_bytes += ',';
        m_bytes += field(fields[i]);
    }
    m_bytes += "\r\n";
}
