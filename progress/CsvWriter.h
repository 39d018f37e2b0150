#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// Comma-separated values as RFC 4180 has them: UTF-8, CR LF after every record, and a field in
// double quotes (with its quotes doubled) whenever it holds a comma, a quote, a CR or an LF. A
// field a spreadsheet would take for a formula gets a leading apostrophe, inside the quotes.
class CsvWriter
{
public:
    explicit CsvWriter(const QStringList &header) { addRecord(header); }

    void addRecord(const QStringList &fields);
    const QByteArray &bytes() const { return m_bytes; }

    static QByteArray field(const QString &text);
    // A number as the files write it, whatever the language: a point for the decimals, up to 15
    // significant digits; empty for no value.
    static QString number(double value);
    static QString number(std::optional<double> value);

private:
    QByteArray m_bytes;
};
