// The settings text reader and editor, over any file and any edits: a file read and written
// unchanged keeps its bytes, a value saved reads back exactly, an edit changes only the edited
// key's line (or adds lines in one place) and no other key's value, and nothing crashes.
//
// Input: edit lines "section|key|value" (\n and \r in a field stand for LF and CR), a line
// "===", then the file's bytes. Without "===" the whole input is the file, edited three ways.

#include "FuzzCheck.h"
#include "settings/IniText.h"

#include <QList>

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

struct Edit
{
    QString section;
    QString key;
    QString value;
};

QString field(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\r"), QLatin1String("\r"));
    return text;
}

QList<Edit> editsOf(QByteArrayView script)
{
    QList<Edit> edits;
    for (const QByteArrayView line : script.toByteArray().split('\n')) {
        const qsizetype first = line.indexOf('|');
        const qsizetype second = first < 0 ? -1 : line.sliced(first + 1).indexOf('|');
        if (second < 0)
            continue;
        // A few edits reach every state a file can be in; hundreds only make the run slow.
        if (edits.size() == 16)
            break;
        edits.append({field(line.first(first)), field(line.sliced(first + 1, second)),
                      field(line.sliced(first + 2 + second))});
    }
    return edits;
}

// How the file's characters lie in its bytes, worked out apart from IniText so the two can be
// held against each other.
struct Layout
{
    qsizetype start = 0; // after the byte order mark
    int unit = 1;
    bool bigEndian = false;
    bool operator==(const Layout &) const = default;
};

Layout layoutOf(const QByteArray &bytes)
{
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return {4, 4, false};
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return {4, 4, true};
    if (bytes.startsWith("\xFF\xFE"))
        return {2, 2, false};
    if (bytes.startsWith("\xFE\xFF"))
        return {2, 2, true};
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {3, 1, false};
    return {};
}

// The line feeds among the whole characters that overlap the bytes from..to.
int lineFeeds(const QByteArray &bytes, const Layout &layout, qsizetype from, qsizetype to)
{
    from = std::max(from, layout.start);
    if (from >= to)
        return 0;
    const qsizetype first = layout.start + (from - layout.start) / layout.unit * layout.unit;
    int count = 0;
    for (qsizetype at = first; at < to && at + layout.unit <= bytes.size(); at += layout.unit) {
        char32_t unit = 0;
        for (int i = 0; i < layout.unit; ++i) {
            const int byte = layout.bigEndian ? i : layout.unit - 1 - i;
            unit = unit << 8 | uchar(bytes[at + byte]);
        }
        count += unit == u'\n';
    }
    return count;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void checkEdit(IniText &text, const Edit &edit, const QList<Edit> &probes)
{
    const QByteArray before = text.toBytes();
    const bool existed = text.value(edit.section, edit.key).has_value();
    QList<std::optional<QString>> probed;
    for (const Edit &probe : probes)
        probed.append(text.value(probe.section, probe.key));

    if (!text.setValue(edit.section, edit.key, edit.value)) {
        FUZZ_CHECK(text.toBytes() == before);
        FUZZ_CHECK(!IniText::isWritableSection(edit.section) || !IniText::isWritableKey(edit.key) ||
                   !edit.section.isValidUtf16() || !edit.key.isValidUtf16() ||
                   !edit.value.isValidUtf16());
        return;
    }
    const QByteArray after = text.toBytes();
    FUZZ_CHECK(text.value(edit.section, edit.key) == edit.value);
    const IniText reread(after);
    FUZZ_CHECK(reread.value(edit.section, edit.key) == edit.value);
    FUZZ_CHECK(reread.toBytes() == after);

    // The bytes between the common beginning and the common end: within the edited line, or the
    // lines added in one place.
    const Layout layout = layoutOf(before);
    FUZZ_CHECK(before.isEmpty() || layoutOf(after) == layout);
    // Counted in whole characters, not bytes: a byte shared by chance across a character's edge
    // says nothing. A damaged file's last bytes, short of a whole character, stay last.
    const qsizetype unit = layout.unit;
    const qsizetype tail = (before.size() - layout.start) % unit;
    FUZZ_CHECK(before.isEmpty() || (after.size() - layout.start) % unit == tail);
    FUZZ_CHECK(before.isEmpty() || after.endsWith(before.last(tail)));
    const auto sameUnit = [&](qsizetype inBefore, qsizetype inAfter) {
        return std::memcmp(before.constData() + inBefore, after.constData() + inAfter, unit) == 0;
    };
    const qsizetype shorter = std::min(before.size(), after.size()) - tail;
    qsizetype prefix = std::min(layout.start, shorter);
    while (prefix + unit <= shorter && sameUnit(prefix, prefix))
        prefix += unit;
    qsizetype suffix = tail;
    while (suffix + unit <= shorter - prefix + tail &&
           sameUnit(before.size() - suffix - unit, after.size() - suffix - unit))
        suffix += unit;
    FUZZ_CHECK(lineFeeds(before, layout, prefix, before.size() - suffix) == 0);
    FUZZ_CHECK(lineFeeds(after, layout, prefix, after.size() - suffix) <= (existed ? 0 : 3));

    for (qsizetype i = 0; i < probes.size(); ++i) {
        const Edit &probe = probes[i];
        if (!sameName(probe.section, edit.section) || !sameName(probe.key, edit.key))
            FUZZ_CHECK(text.value(probe.section, probe.key) == probed[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype separator = input.startsWith("===\n") ? 0 : input.indexOf("\n===\n");
    QList<Edit> edits;
    QByteArray file;
    if (separator < 0) {
        file = input;
        edits = {{"setup", "AdditionHigh", "60"},
                 {"setup", "NewKey", " padded \"quoted\" \\ "},
                 {"NewSection", "Key", "one\r\ntwo"}};
    } else {
        file = input.sliced(input.indexOf("===\n", separator) + 4);
        edits = editsOf(QByteArrayView(input).first(separator));
    }

    IniText text(file);
    FUZZ_CHECK(text.toBytes() == file);

    QList<Edit> probes = {{"Setup", "AdditionHigh", {}},
                          {"Setup", "LastOperation", {}},
                          {"Other", "AdditionHigh", {}}};
    probes += edits;
    for (const Edit &edit : std::as_const(edits))
        checkEdit(text, edit, probes);
    return 0;
}
