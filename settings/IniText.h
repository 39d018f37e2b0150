#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <optional>

// The text of a settings file in INI form, looked up and edited the way a person would read it:
// section and key names compare without regard to case, and an edit touches only the line of the
// key it changes, so comments, order and spelling written by hand survive.
//
//   [Setup] ; a comment may follow a section header
//   AdditionHigh=100
//   Greeting=" padded, with \"quotes\" "
//
// A value is written bare unless it has blanks at either end, begins with a quote or holds a
// backslash, CR or LF; then it is quoted, with \\, \", \r and \n escaped inside. So every text
// round-trips exactly, commas, semicolons, "=" and a leading "@" included. Lines that are neither
// "[section]" nor "key=value" (comments, blank lines, damage) are left alone and never read.
//
// The file is kept as bytes, line by line: a line that no edit touches is written back exactly as
// it was read, whatever its encoding (UTF-8, or an 8-bit code page such as Latin-1 in a comment)
// and line end (LF, CR LF, or none at the end of the file). A file that starts with a byte order
// mark of UTF-16 or UTF-32 is read and written in that encoding, so an edit never mixes two
// encodings in one file. Edited and added lines take the file's own encoding, UTF-8 for 8-bit
// files, and added lines the line end that most of the file's lines have.
class IniText
{
public:
    IniText() = default;
    explicit IniText(const QByteArray &bytes);

    std::optional<QString> value(QStringView section, QStringView key) const;
    // The names of the sections, in the order of the file, as spelt in their first header.
    QStringList sections() const;

    // Stores value under key. A line that already holds the key keeps the key's spelling and the
    // blanks around "="; otherwise a line is added after the section's last entry, or a new
    // section, spelt as given, at the end of the file. Returns false and changes nothing when the
    // section or the key could not be read back from the line written for it
    // (isWritableSection, isWritableKey) or value is not valid UTF-16.
    bool setValue(const QString &section, const QString &key, const QString &value);

    QByteArray toBytes() const;

    // Names that read back from the line written for them: no line breaks and no blanks at
    // either end; a section without "]", and a key that is not empty, has no "=" and does not
    // begin with "[", ";" or "#".
    static bool isWritableSection(QStringView section);
    static bool isWritableKey(QStringView key);

    static QString quoted(const QString &value);
    static QString unquoted(QStringView text);

private:
    enum class Encoding { EightBit, Utf16LE, Utf16BE, Utf32LE, Utf32BE };
    enum class LineEnd { None, Lf, CrLf };
    enum class Kind { Other, Section, Entry };

    struct Line
    {
        QByteArray bytes; // as in the file, without the line end
        QString text;     // the bytes decoded
        LineEnd end = LineEnd::None;
        // What the text is, worked out once so that looking a key up in a large file stays fast.
        Kind kind = Kind::Other;
        qsizetype nameStart = 0; // the section's or the key's name
        qsizetype nameSize = 0;
        qsizetype valueStart = 0; // an entry's value, without the blanks around it
        qsizetype valueEnd = 0;

        QStringView name() const { return QStringView(text).sliced(nameStart, nameSize); }
    };

    void split(const QByteArray &bytes, qsizetype start);
    Line makeLine(QByteArray bytes, QString text, LineEnd end) const;
    // The encoding of edited and added lines: UTF-8 in an 8-bit file.
    QStringConverter::Encoding converterEncoding() const;
    QString decode(const QByteArray &bytes) const;
    QByteArray encode(const QString &text) const;
    QByteArray encodedEnd(LineEnd end) const;
    qsizetype unitSize() const;
    char32_t unitAt(const QByteArray &bytes, qsizetype at) const;

    qsizetype findSection(QStringView section) const;
    qsizetype findEntry(QStringView section, QStringView key) const;
    void insertLine(qsizetype at, const QString &text);

    Encoding m_encoding = Encoding::EightBit;
    QByteArray m_byteOrderMark;
    QList<Line> m_lines;
    // The bytes after the last whole character of a damaged UTF-16 or UTF-32 file; they stay last.
    QByteArray m_tail;
    LineEnd m_usualEnd = LineEnd::Lf;
};
