/*
 * Turns the raw bytes of a settings file into a list of lines and back. The constructor takes off
 * any byte order mark, `split` cuts the rest at LF units of the detected encoding, and `makeLine`
 * decodes and classifies each line once, storing the offsets of its name and value. Lookups scan
 * that list in file order, and `setValue` either rebuilds one line or inserts new ones. `toBytes`
 * puts the mark back first, then each line's bytes with its own line end, then `m_tail`.
 */
#include "settings/IniText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// Decoders keep nothing from one line to the next, and a U+FEFF inside the file stays a character:
// the file's own byte order mark is taken off before any line is decoded.
constexpr auto converterFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// Qt compares by case folding here, so "setup" and "SETUP" name the same section or key.
bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isComment(QStringView trimmed)
{
    return !trimmed.isEmpty() && (trimmed.front() == u';' || trimmed.front() == u'#');
}

bool hasLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// An empty value stays bare as "key=", which reads back empty because the value is trimmed.
bool needsQuotes(const QString &value)
{
    if (value.isEmpty())
        return false;
    const QChar first = value.front();
    return first.isSpace() || value.back().isSpace() || first == u'"' || value.contains(u'\\') ||
           hasLineBreak(value);
}

} // namespace

IniText::IniText(const QByteArray &bytes)
{
    struct Mark
    {
        QByteArrayView bytes;
        Encoding encoding;
    };
    // UTF-32 first: its little-endian mark begins with the UTF-16 one.
    static const Mark marks[] = {
        {QByteArrayView("\xFF\xFE\x00\x00", 4), Encoding::Utf32LE},
        {QByteArrayView("\x00\x00\xFE\xFF", 4), Encoding::Utf32BE},
        {QByteArrayView("\xFF\xFE", 2), Encoding::Utf16LE},
        {QByteArrayView("\xFE\xFF", 2), Encoding::Utf16BE},
        {QByteArrayView("\xEF\xBB\xBF", 3), Encoding::EightBit},
    };
    // The first mark that matches wins, so the order of the table decides between marks that share
    // a prefix.
    for (const Mark &mark : marks) {
        if (bytes.startsWith(mark.bytes)) {
            m_encoding = mark.encoding;
            m_byteOrderMark = mark.bytes.toByteArray();
            break;
        }
    }
    // The mark is skipped here, so it never becomes part of the first line's bytes or text.
    split(bytes, m_byteOrderMark.size());

    qsizetype lf = 0;
    qsizetype crLf = 0;
    for (const Line &line : std::as_const(m_lines)) {
        lf += line.end == LineEnd::Lf;
        crLf += line.end == LineEnd::CrLf;
    }
    // A tie goes to the first line: with 2 CR LF and 2 LF lines, and CR LF on the first, added
    // lines get CR LF. A file with no line breaks keeps LF.
    if (crLf > lf || (crLf == lf && crLf > 0 && m_lines.front().end == LineEnd::CrLf))
        m_usualEnd = LineEnd::CrLf;
}

QStringConverter::Encoding IniText::converterEncoding() const
{
    switch (m_encoding) {
    case Encoding::EightBit:
        break;
    case Encoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case Encoding::Utf16BE:
        return QStringConverter::Utf16BE;
    case Encoding::Utf32LE:
        return QStringConverter::Utf32LE;
    case Encoding::Utf32BE:
        return QStringConverter::Utf32BE;
    }
    // Every case but EightBit returns in the switch, so only 8-bit files reach UTF-8 here.
    return QStringConverter::Utf8;
}

qsizetype IniText::unitSize() const
{
    switch (m_encoding) {
    case Encoding::EightBit:
        return 1;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        return 2;
    case Encoding::Utf32LE:
    case Encoding::Utf32BE:
        break;
    }
    return 4;
}

// The caller must leave `unitSize()` bytes from `at`; `split` only passes offsets below `whole`,
// which ensures this.
char32_t IniText::unitAt(const QByteArray &bytes, qsizetype at) const
{
    const auto byte = [&](qsizetype i) {
        return char32_t(uchar(bytes[at + i]));
    };
    switch (m_encoding) {
    case Encoding::EightBit:
        return byte(0);
    case Encoding::Utf16LE:
        return byte(0) | byte(1) << 8;
    case Encoding::Utf16BE:
        return byte(0) << 8 | byte(1);
    case Encoding::Utf32LE:
        return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    case Encoding::Utf32BE:
        break;
    }
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

void IniText::split(const QByteArray &bytes, qsizetype start)
{
    const qsizetype unit = unitSize();
    // For example, a 9-byte UTF-16 file with a 2-byte mark gives (9 - 2) / 2 * 2 = 6, so `whole`
    // is 8 and the last byte becomes the tail.
    const qsizetype whole = start + (bytes.size() - start) / unit * unit;
    m_tail = bytes.sliced(whole);
    qsizetype lineStart = start;
    const auto addLine = [&](qsizetype contentEnd, LineEnd end) {
        QByteArray content = bytes.sliced(lineStart, contentEnd - lineStart);
        QString text = decode(content);
        m_lines.append(makeLine(std::move(content), std::move(text), end));
    };
    for (qsizetype at = start; at < whole; at += unit) {
        if (unitAt(bytes, at) != u'\n')
            continue;
        // The look-back stays inside the current line, so neither the mark nor the previous line's
        // LF is taken as this line's CR. A CR with no LF after it stays in the line's content.
        if (at - unit >= lineStart && unitAt(bytes, at - unit) == u'\r')
            addLine(at - unit, LineEnd::CrLf);
        else
            addLine(at, LineEnd::Lf);
        lineStart = at + unit;
    }
    // A file that ends in a line break gets no empty last line; only text after the last LF
    // becomes a line without an end.
    if (lineStart < whole)
        addLine(whole, LineEnd::None);
}

IniText::Line IniText::makeLine(QByteArray bytes, QString text, LineEnd end) const
{
    Line line{std::move(bytes), std::move(text), end};
    const QStringView view = line.text;
    const QStringView trimmed = view.trimmed();
    if (trimmed.isEmpty() || isComment(trimmed))
        return line;
    // This is the offset of the first non-blank character in the line's text, which the name
    // offsets are measured from.
    const qsizetype offset = trimmed.data() - view.data();

    // "[name]", which a comment may follow; the first "]" that only blanks or a comment follow
    // closes the name, so "[a]]" still names "a]".
    if (trimmed.front() == u'[') {
        // Each "]" is tried in turn. In "[a] = 1" no "]" is followed only by blanks or a comment,
        // so the line falls through and is read as an entry with the key "[a]".
        for (qsizetype close = trimmed.indexOf(u']'); close >= 0;
             close = trimmed.indexOf(u']', close + 1)) {
            const QStringView rest = trimmed.sliced(close + 1).trimmed();
            if (rest.isEmpty() || isComment(rest)) {
                // "[]" gives an empty section name.
                const QStringView name = trimmed.sliced(1, close - 1).trimmed();
                line.kind = Kind::Section;
                line.nameStart = name.data() - view.data();
                line.nameSize = name.size();
                return line;
            }
        }
    }

    // Only the first "=" splits the line, so a key never holds "=" but a value may.
    const qsizetype equals = view.indexOf(u'=', offset);
    if (equals < 0)
        return line;
    const QStringView key = view.sliced(offset, equals - offset).trimmed();
    if (key.isEmpty())
        return line;
    // The value's offsets leave out the blanks on both sides; a quoted value keeps its inner
    // blanks inside the quotes.
    qsizetype valueStart = equals + 1;
    while (valueStart < view.size() && view[valueStart].isSpace())
        ++valueStart;
    qsizetype valueEnd = view.size();
    while (valueEnd > valueStart && view[valueEnd - 1].isSpace())
        --valueEnd;
    line.kind = Kind::Entry;
    line.nameStart = offset;
    line.nameSize = key.size();
    line.valueStart = valueStart;
    line.valueEnd = valueEnd;
    return line;
}

QString IniText::decode(const QByteArray &bytes) const
{
    if (m_encoding != Encoding::EightBit)
        return QStringDecoder(converterEncoding(), converterFlags).decode(bytes);
    // Pure ASCII decodes the same under Latin-1 and UTF-8, so the faster conversion is used.
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii)
        return QString::fromLatin1(bytes);
    // A line that is not UTF-8 was written in an 8-bit code page; Latin-1 reads the letters of the
    // common Western ones.
    QStringDecoder utf8(QStringConverter::Utf8, converterFlags);
    QString text = utf8.decode(bytes);
    // Latin-1 maps every byte to a character, so an 8-bit line always decodes to something.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QByteArray IniText::encode(const QString &text) const
{
    // Without the WriteBom flag, no mark is put in front of an edited or added line.
    return QStringEncoder(converterEncoding(), QStringConverter::Flag::Stateless).encode(text);
}

QByteArray IniText::encodedEnd(LineEnd end) const
{
    switch (end) {
    case LineEnd::None:
        break;
    case LineEnd::Lf:
        return encode(QStringLiteral("\n"));
    case LineEnd::CrLf:
        return encode(QStringLiteral("\r\n"));
    }
    return QByteArray();
}

qsizetype IniText::findSection(QStringView section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // When a section has several headers, the first one counts.
        if (m_lines[i].kind == Kind::Section && sameName(m_lines[i].name(), section))
            return i;
    }
    return -1;
}

// Entries above the first header belong to no section and are never found. A repeated header opens
// its section again, and the first matching key in file order wins.
qsizetype IniText::findEntry(QStringView section, QStringView key) const
{
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Kind::Section)
            inSection = sameName(line.name(), section);
        else if (inSection && line.kind == Kind::Entry && sameName(line.name(), key))
            return i;
    }
    return -1;
}

QStringList IniText::sections() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        if (line.kind != Kind::Section)
            continue;
        const QStringView name = line.name();
        // Headers that differ only in case are listed once, spelt as in the first of them.
        if (std::none_of(names.cbegin(), names.cend(),
                         [name](const QString &known) { return sameName(known, name); }))
            names.append(name.toString());
    }
    return names;
}

std::optional<QString> IniText::value(QStringView section, QStringView key) const
{
    const qsizetype at = findEntry(section, key);
    if (at < 0)
        return std::nullopt;
    const Line &line = m_lines[at];
    // The stored offsets cut out the trimmed value, which is then unescaped if it is quoted.
    return unquoted(
        QStringView(line.text).sliced(line.valueStart, line.valueEnd - line.valueStart));
}

bool IniText::isWritableSection(QStringView section)
{
    return section == section.trimmed() && !section.contains(u']') && !hasLineBreak(section);
}

bool IniText::isWritableKey(QStringView key)
{
    if (key.isEmpty() || key != key.trimmed() || key.contains(u'=') || hasLineBreak(key))
        return false;
    const QChar first = key.front();
    return first != u'[' && first != u';' && first != u'#';
}

bool IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    // Every check runs before any line is touched, so a refused call leaves the file as it was.
    if (!isWritableSection(section) || !isWritableKey(key) || !section.isValidUtf16() ||
        !key.isValidUtf16() || !value.isValidUtf16())
        return false;

    if (const qsizetype at = findEntry(section, key); at >= 0) {
        Line &line = m_lines[at];
        // Only the span of the value is replaced, and the line is classified again so its offsets
        // match the new text.
        const QString text =
            line.text.first(line.valueStart) + quoted(value) + line.text.sliced(line.valueEnd);
        line = makeLine(encode(text), text, line.end);
        return true;
    }

    const QString entry = key + u'=' + quoted(value);
    const qsizetype header = findSection(section);
    if (header < 0) {
        // A blank line separates the new section from the one before, unless the file is empty or
        // already ends in a blank line.
        if (!m_lines.isEmpty() && !m_lines.back().text.trimmed().isEmpty())
            insertLine(m_lines.size(), QString());
        insertLine(m_lines.size(), u'[' + section + u']');
        insertLine(m_lines.size(), entry);
        return true;
    }
    // After the section's last entry, before any blank lines that separate it from the next.
    qsizetype insertAt = header + 1;
    // With the header at index 3, entries at 4 and 5, a blank line at 6 and the next header at 7,
    // `insertAt` ends as 6. A section without entries gets the line right after its header.
    for (qsizetype i = header + 1; i < m_lines.size() && m_lines[i].kind != Kind::Section; ++i) {
        if (m_lines[i].kind == Kind::Entry)
            insertAt = i + 1;
    }
    insertLine(insertAt, entry);
    return true;
}

void IniText::insertLine(qsizetype at, const QString &text)
{
    LineEnd end = m_usualEnd;
    // This applies only when appending after a last line that has no line end.
    if (at == m_lines.size() && !m_lines.isEmpty() && m_lines.back().end == LineEnd::None) {
        // A file without a line break at its end stays that way: the line that was last gets
        // one, the new last line none.
        m_lines.back().end = m_usualEnd;
        end = LineEnd::None;
    }
    m_lines.insert(at, makeLine(encode(text), text, end));
}

QByteArray IniText::toBytes() const
{
    const QByteArray lf = encodedEnd(LineEnd::Lf);
    const QByteArray crLf = encodedEnd(LineEnd::CrLf);
    qsizetype size = m_byteOrderMark.size() + m_tail.size();
    for (const Line &line : m_lines)
        size += line.bytes.size() + crLf.size();
    QByteArray bytes;
    bytes.reserve(size);
    bytes += m_byteOrderMark;
    for (const Line &line : m_lines) {
        bytes += line.bytes;
        if (line.end == LineEnd::Lf)
            bytes += lf;
        else if (line.end == LineEnd::CrLf)
            bytes += crLf;
    }
    // The tail bytes go last, as they were read.
    return bytes + m_tail;
}

QString IniText::quoted(const QString &value)
{
    if (!needsQuotes(value))
        return value;
    // Quotes also go around a value that holds a quote further in; only a quote at the start needs
    // them to read back.
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        default:
            out += c;
        }
    }
    return out + u'"';
}

QString IniText::unquoted(QStringView text)
{
    // Bare text, and a lone quote character, come back exactly as stored.
    if (text.size() < 2 || text.front() != u'"' || text.back() != u'"')
        return text.toString();
    QString out;
    const QStringView inner = text.sliced(1, text.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        QChar c = inner[i];
        // A backslash at the very end stays a backslash; any other escaped character stands for
        // itself, so "\q" reads as "q".
        if (c == u'\\' && i + 1 < inner.size()) {
            const QChar next = inner[++i];
            c = next == u'r' ? QChar(u'\r') : next == u'n' ? QChar(u'\n') : next;
        }
        out += c;
    }
    return out;
}
