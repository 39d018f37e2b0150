#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The text of a settings file in INI form, looked up and edited the way a person would read it:
// section and key names compare without regard to case, and an edit touches only the line of the
// key it changes, so comments, order and spelling written by hand survive.
//
//   [Setup]
//   AdditionHigh=100
//   Greeting=" padded, with \"quotes\" "
//
// A value is written bare unless it has blanks at either end, begins with a quote or holds a
// backslash, CR or LF; then it is quoted, with \\, \", \r and \n escaped inside. So every text
// round-trips exactly, commas, semicolons, "=" and a leading "@" included. Lines that are neither
// "[section]" nor "key=value" (comments, blank lines, damage) are left alone and never read.
class IniText
{
public:
    IniText() = default;
    explicit IniText(const QString &text);

    std::optional<QString> value(QStringView section, QStringView key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    QString toString() const;

    static QString quoted(const QString &value);
    static QString unquoted(QStringView text);

private:
    // Index of the line holding key in section, or of the section's header when key is empty;
    // -1 when absent.
    qsizetype find(QStringView section, QStringView key) const;

    QStringList m_lines;
    // A file edited on Windows keeps its CR LF line ends.
    QString m_lineEnd = QStringLiteral("\n");
};
