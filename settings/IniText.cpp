#include "settings/IniText.h"

namespace {

// The section name of a "[name]" line.
std::optional<QStringView> sectionOf(QStringView line)
{
    line = line.trimmed();
    if (line.size() < 2 || line.front() != u'[' || line.back() != u']')
        return std::nullopt;
    return line.sliced(1, line.size() - 2).trimmed();
}

// The key of a "key=value" line, and where its value starts.
std::optional<std::pair<QStringView, qsizetype>> entryOf(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.front() == u';' || trimmed.front() == u'#')
        return std::nullopt;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QStringView key = line.first(equals).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return std::pair{key, equals + 1};
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool needsQuotes(const QString &value)
{
    if (value.isEmpty())
        return false;
    const QChar first = value.front();
    return first.isSpace() || value.back().isSpace() || first == u'"' || value.contains(u'\\') ||
           value.contains(u'\r') || value.contains(u'\n');
}

} // namespace

IniText::IniText(const QString &text)
{
    if (text.contains(QLatin1String("\r\n")))
        m_lineEnd = QStringLiteral("\r\n");
    m_lines = text.split(u'\n');
    for (QString &line : m_lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!m_lines.isEmpty() && m_lines.back().isEmpty())
        m_lines.removeLast();
}

qsizetype IniText::find(QStringView section, QStringView key) const
{
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (const auto name = sectionOf(m_lines[i])) {
            inSection = sameName(*name, section);
            if (inSection && key.isEmpty())
                return i;
        } else if (inSection && !key.isEmpty()) {
            const auto entry = entryOf(m_lines[i]);
            if (entry && sameName(entry->first, key))
                return i;
        }
    }
    return -1;
}

std::optional<QString> IniText::value(QStringView section, QStringView key) const
{
    const qsizetype line = find(section, key);
    if (line < 0 || key.isEmpty())
        return std::nullopt;
    const QStringView text = m_lines[line];
    return unquoted(text.sliced(entryOf(text)->second).trimmed());
}

void IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    const qsizetype existing = find(section, key);
    if (existing >= 0) {
        // Keep the spelling of the key as the file has it.
        const QStringView line = m_lines[existing];
        const auto entry = entryOf(line);
        m_lines[existing] = entry->first.toString() + u'=' + quoted(value);
        return;
    }
    const QString entry = key + u'=' + quoted(value);
    qsizetype header = find(section, {});
    if (header < 0) {
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(entry);
        return;
    }
    // After the section's last entry, before any blank lines that separate it from the next.
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < m_lines.size() && !sectionOf(m_lines[i]); ++i) {
        if (entryOf(m_lines[i]))
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, entry);
}

QString IniText::toString() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + m_lineEnd;
    return text;
}

QString IniText::quoted(const QString &value)
{
    if (!needsQuotes(value))
        return value;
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
    if (text.size() < 2 || text.front() != u'"' || text.back() != u'"')
        return text.toString();
    QString out;
    const QStringView inner = text.sliced(1, text.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        QChar c = inner[i];
        if (c == u'\\' && i + 1 < inner.size()) {
            const QChar next = inner[++i];
            c = next == u'r' ? QChar(u'\r') : next == u'n' ? QChar(u'\n') : next;
        }
        out += c;
    }
    return out;
}
