/*
 * Tests IniText, which keeps a settings file as its bytes and edits them in place. Built from
 * bytes, it must give the same bytes back from toBytes. setValue may rewrite or add only the one
 * line it concerns, and it returns false and changes nothing for a name or value it cannot write.
 * value and sections read what was written, with section and key names matched in any case. The
 * rows cover 8-bit text mixing Latin-1, Windows-1252 and UTF-8, files with a UTF-8, UTF-16 or
 * UTF-32 byte order mark, mixed line ends and files without a final line break.
 */
#include "settings/IniText.h"

#include <QStringEncoder>
#include <QTest>

// The settings text as bytes: files edited by hand in other editors, encodings and line ends, read
// and edited without a byte of any other line changing, and names that cannot be written.
class tst_IniText : public QObject
{
    Q_OBJECT
private slots:
    void unchangedFileKeepsItsBytes_data();
    void unchangedFileKeepsItsBytes();
    void editChangesOnlyItsLine_data();
    void editChangesOnlyItsLine();
    void handEditedLinesAreRead_data();
    void handEditedLinesAreRead();
    void valuesReadBackInEveryEncoding_data();
    void valuesReadBackInEveryEncoding();
    void unwritableNamesChangeNothing_data();
    void unwritableNamesChangeNothing();
    void sectionsAreListedOnce_data();
    void sectionsAreListedOnce();
};

namespace {

// text in encoding, with its byte order mark.
QByteArray encoded(const QString &text, QStringConverter::Encoding encoding)
{
    // WriteBom puts the mark before the text, so every row built with encoded() begins with a byte
    // order mark.
    return QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text);
}

} // namespace

void tst_IniText::unchangedFileKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("line breaks only") << QByteArray("\n\r\n\n");
    QTest::newRow("mixed line ends, none at the end") << QByteArray("[Setup]\r\nA=1\nB=2\r\r\nC=3");
    QTest::newRow("latin-1 and windows-1252 comments")
        << QByteArray("; f\xFCr Bexo \x93\x80\x94\n[Setup]\nA=1\n");
    QTest::newRow("utf-8 byte order mark") << QByteArray("\xEF\xBB\xBF[Setup]\r\nA=1\r\n");
    QTest::newRow("utf-16le") << encoded("; für\r\n[Setup]\r\nA=1", QStringConverter::Utf16LE);
    QTest::newRow("utf-16be") << encoded("[Setup]\nA=1\n", QStringConverter::Utf16BE);
    QTest::newRow("utf-32le") << encoded("[Setup]\nA=1\n", QStringConverter::Utf32LE);
    // One extra byte after whole UTF-16 code units leaves half a character at the end, which must
    // still come back unchanged.
    QTest::newRow("utf-16le cut in the middle of a character")
        << encoded("[Setup]\nA=1", QStringConverter::Utf16LE) + '\x41';
    // The size is given explicitly because the data starts with a NUL; without it, the array would
    // stop at that first byte.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x80\x81\r", 11);
}

void tst_IniText::unchangedFileKeepsItsBytes()
{
    QFETCH(QByteArray, bytes);
    // Nothing has been edited, so the bytes must come back exactly as they went in, whatever their
    // encoding.
    QCOMPARE(IniText(bytes).toBytes(), bytes);
}

void tst_IniText::editChangesOnlyItsLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("latin-1 comment")
        << QByteArray("; f\xFCr Bexo\n[Setup]\nAdditionHigh=50\n") << "AdditionHigh"
        << "60" << QByteArray("; f\xFCr Bexo\n[Setup]\nAdditionHigh=60\n");
    QTest::newRow("windows-1252 comment, key added")
        << QByteArray("; \x93quoted\x94 \x80\r\n[Setup]\r\nA=1\r\n") << "B"
        << "2" << QByteArray("; \x93quoted\x94 \x80\r\n[Setup]\r\nA=1\r\nB=2\r\n");
    QTest::newRow("utf-8 byte order mark") << QByteArray("\xEF\xBB\xBF[Setup]\nA=1\n") << "A"
                                           << "2" << QByteArray("\xEF\xBB\xBF[Setup]\nA=2\n");
    // When the section is missing, it is added after a blank line, spelt as it was passed to
    // setValue, and below any byte order mark.
    QTest::newRow("utf-8 byte order mark, section added")
        << QByteArray("\xEF\xBB\xBF; notes\n") << "A"
        << "1" << QByteArray("\xEF\xBB\xBF; notes\n\n[setup]\nA=1\n");
    // When the last line has no line break, an edited value keeps it that way, and an added key
    // puts the break before the new line instead of after it.
    QTest::newRow("no final line break, value edited") << QByteArray("[Setup]\nA=1") << "A"
                                                       << "2" << QByteArray("[Setup]\nA=2");
    QTest::newRow("no final line break, key added") << QByteArray("[Setup]\r\nA=1") << "B"
                                                    << "2" << QByteArray("[Setup]\r\nA=1\r\nB=2");
    // A file without any line end gets LF line ends for the new section.
    QTest::newRow("no final line break, section added")
        << QByteArray("; notes") << "A"
        << "1" << QByteArray("; notes\n\n[setup]\nA=1");
    QTest::newRow("one CR LF line among LF lines") << QByteArray("[Setup]\r\nA=1\nB=2\n") << "A"
                                                   << "9" << QByteArray("[Setup]\r\nA=9\nB=2\n");
    QTest::newRow("the CR LF line edited") << QByteArray("[Setup]\nA=1\r\nB=2\n") << "A"
                                           << "9" << QByteArray("[Setup]\nA=9\r\nB=2\n");
    // An added line takes the line end that most lines use: here two LF lines against one CR LF
    // line, so LF.
    QTest::newRow("added line takes the line end of most lines, LF")
        << QByteArray("[Setup]\r\nA=1\nB=2\n") << "C"
        << "3" << QByteArray("[Setup]\r\nA=1\nB=2\nC=3\n");
    // Here two CR LF lines against one LF line, so the added line ends in CR LF.
    QTest::newRow("added line takes the line end of most lines, CR LF")
        << QByteArray("[Setup]\r\nA=1\r\nB=2\n") << "C"
        << "3" << QByteArray("[Setup]\r\nA=1\r\nB=2\nC=3\r\n");
    QTest::newRow("section header with a comment")
        << QByteArray("[Setup] ; main settings\nA=1\n") << "A"
        << "2" << QByteArray("[Setup] ; main settings\nA=2\n");
    // The new key goes after the section's last key, before the blank line that comes ahead of
    // [Other].
    QTest::newRow("section header with a comment, key added")
        << QByteArray("[Setup] # main\nA=1\n\n[Other]\n") << "B"
        << "2" << QByteArray("[Setup] # main\nA=1\nB=2\n\n[Other]\n");
    // The key's spelling and the blanks around = are kept; only the value itself changes.
    QTest::newRow("key spelling and blanks around =")
        << QByteArray("[Setup]\n  additionhigh  =  50  \n") << "AdditionHigh"
        << "60" << QByteArray("[Setup]\n  additionhigh  =  60  \n");
    QTest::newRow("tabs around =") << QByteArray("[Setup]\nA\t=\t1\n") << "A"
                                   << "2" << QByteArray("[Setup]\nA\t=\t2\n");
    // A value with blanks at either end is written in quotes, so those blanks are not trimmed when
    // it is read back.
    QTest::newRow("value that needs quotes between kept blanks")
        << QByteArray("[Setup]\nA = 1\n") << "A"
        << " 2 " << QByteArray("[Setup]\nA = \" 2 \"\n");
    // Only the Setup section's A changes; the A in Other is left as it is.
    QTest::newRow("key in the second section of that name")
        << QByteArray("[Other]\nA=1\n\n[Setup]\nA=2\n") << "A"
        << "3" << QByteArray("[Other]\nA=1\n\n[Setup]\nA=3\n");
    // An empty file gets the new section with no blank line in front of it.
    QTest::newRow("empty file") << QByteArray() << "A"
                                << "1" << QByteArray("[setup]\nA=1\n");
    QTest::newRow("utf-16le") << encoded("; für\r\n[Setup]\r\nA=1\r\n", QStringConverter::Utf16LE)
                              << "A"
                              << "2"
                              << encoded("; für\r\n[Setup]\r\nA=2\r\n", QStringConverter::Utf16LE);
    // The added value, with characters outside Latin-1, is written in the file's own UTF-16BE.
    QTest::newRow("utf-16be, key added")
        << encoded("[Setup]\r\nA=1\r\n", QStringConverter::Utf16BE) << "B"
        << QString::fromUtf8("Zoë 数学")
        << encoded(QString::fromUtf8("[Setup]\r\nA=1\r\nB=Zoë 数学\r\n"),
                   QStringConverter::Utf16BE);
    QTest::newRow("utf-16le without final line break, section added")
        << encoded("; notes", QStringConverter::Utf16LE) << "A"
        << "1" << encoded("; notes\n\n[setup]\nA=1", QStringConverter::Utf16LE);
    QTest::newRow("utf-32be") << encoded("[Setup]\nA=1\n", QStringConverter::Utf32BE) << "A"
                              << "2" << encoded("[Setup]\nA=2\n", QStringConverter::Utf32BE);
}

void tst_IniText::editChangesOnlyItsLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    IniText text(before);
    // The section is passed in lower case and the edit must still find [Setup]; the reread on the
    // next lines uses "Setup".
    QVERIFY(text.setValue(QStringLiteral("setup"), key, value));
    QCOMPARE(text.toBytes(), after);
    // Reading the edited bytes back must give the value that was set.
    QCOMPARE(IniText(after).value(u"Setup", key), value);
}

void tst_IniText::handEditedLinesAreRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // a null text: the key is absent

    QTest::newRow("header with a comment") << QByteArray("[Setup] ; main settings\nA=1\n") << "1";
    // Text after the ] that is not a comment means the line is not a header, so A is not in Setup.
    QTest::newRow("header with more text is no header")
        << QByteArray("[Setup] more\nA=1\n") << QString();
    // Lines starting with ; or # are comments and set nothing.
    QTest::newRow("commented out") << QByteArray("[Setup]\n; A=1\n# A=2\n") << QString();
    // A line with nothing before = is skipped, and the later A=2 is used.
    QTest::newRow("line without a key is skipped") << QByteArray("[Setup]\n=1\nA=2\n") << "2";
    // The quotes keep the blanks inside them; the blanks outside the quotes are dropped.
    QTest::newRow("quoted value between blanks")
        << QByteArray("[Setup]\nA = \"  x  \"  \n") << "  x  ";
    // The single byte 0xEB is not valid UTF-8 and is read as the Latin-1 ë.
    QTest::newRow("latin-1 value") << QByteArray("[Setup]\nA=Zo\xEB\n") << QString::fromUtf8("Zoë");
    // A Latin-1 line elsewhere in the file does not stop a valid UTF-8 value from being read as
    // UTF-8.
    QTest::newRow("utf-8 value beside a latin-1 line")
        << QByteArray("; f\xFCr\n[Setup]\nA=Zo\xC3\xAB\n") << QString::fromUtf8("Zoë");
    QTest::newRow("utf-16le") << encoded("[Setup]\r\nA=5\r\n", QStringConverter::Utf16LE) << "5";
}

void tst_IniText::handEditedLinesAreRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    // The key is asked for as "a" against "A" in the file.
    const std::optional<QString> value = IniText(bytes).value(u"Setup", u"a");
    QCOMPARE(value.has_value(), !expected.isNull());
    QCOMPARE(value.value_or(QString()), expected);
}

void tst_IniText::valuesReadBackInEveryEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QString::fromUtf8("; für Bexo\r\n[Setup]\r\nA=1\r\n");
    // Each row holds the same three lines: a comment with ü, the header and A=1.
    QTest::newRow("8-bit") << QByteArray("; f\xFCr Bexo\r\n[Setup]\r\nA=1\r\n");
    QTest::newRow("utf-8 byte order mark") << encoded(text, QStringConverter::Utf8);
    QTest::newRow("utf-16le") << encoded(text, QStringConverter::Utf16LE);
    QTest::newRow("utf-16be") << encoded(text, QStringConverter::Utf16BE);
    QTest::newRow("utf-32le") << encoded(text, QStringConverter::Utf32LE);
}

void tst_IniText::valuesReadBackInEveryEncoding()
{
    QFETCH(QByteArray, bytes);
    // Values that are hard to write: a null string, blanks at the ends, a quote, = and ;,
    // backslashes, each kind of line break, a character outside the BMP, a byte order mark
    // character, a tab and a NUL.
    const QStringList values = {
        QString(),
        QStringLiteral("  12  "),
        QStringLiteral("\""),
        QStringLiteral("a=b;c"),
        QStringLiteral("C:\\path\\n"),
        QStringLiteral("one\r\ntwo\nthree\r"),
        QString::fromUtf8("Zoë ß 数学 😀"),
        QString(QChar(0xFEFF)) + QStringLiteral("x"),
        QStringLiteral("tab\t"),
        QString(QChar(0)),
    };
    // The bytes up to the first newline byte, the comment line, which no edit below may change.
    const QByteArray firstLine = IniText(bytes).toBytes().first(bytes.indexOf('\n'));
    IniText text(bytes);
    // The same text is edited for every value, so each pass overwrites the last. The first pass
    // adds New and later passes replace it.
    for (const QString &value : values) {
        QVERIFY(text.setValue(QStringLiteral("setup"), QStringLiteral("A"), value));
        QVERIFY(text.setValue(QStringLiteral("setup"), QStringLiteral("New"), value));
        const IniText reread(text.toBytes());
        QCOMPARE(reread.value(u"Setup", u"A"), value);
        QCOMPARE(reread.value(u"Setup", u"New"), value);
        QVERIFY(text.toBytes().startsWith(firstLine));
    }
}

void tst_IniText::unwritableNamesChangeNothing_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Each of these rows has a section, key or value that cannot be written as an ini line.
    // setValue must refuse it rather than write something that reads back as other lines or as
    // nothing.
    QTest::newRow("empty key") << "setup"
                               << ""
                               << "1";
    QTest::newRow("blank key") << "setup"
                               << " "
                               << "1";
    QTest::newRow("blank before key") << "setup"
                                      << " A"
                                      << "1";
    QTest::newRow("= in key") << "setup"
                              << "A=B"
                              << "1";
    QTest::newRow("line break in key") << "setup"
                                       << "A\nB"
                                       << "1";
    QTest::newRow("comment key") << "setup"
                                 << ";A"
                                 << "1";
    QTest::newRow("header-like key") << "setup"
                                     << "[a] ;"
                                     << "1";
    QTest::newRow("] in section") << "se]tup"
                                  << "A"
                                  << "1";
    QTest::newRow("line break in section") << "setup\r"
                                           << "A"
                                           << "1";
    // A lone high surrogate is not a complete character, so it cannot be encoded.
    QTest::newRow("value with a lone surrogate") << "setup"
                                                 << "A" << QString(QChar(0xD800));
}

void tst_IniText::unwritableNamesChangeNothing()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray bytes("[Setup]\nA=0\n");
    IniText text(bytes);
    // A refused edit must leave the bytes exactly as they were.
    QVERIFY(!text.setValue(section, key, value));
    QCOMPARE(text.toBytes(), bytes);
}

void tst_IniText::sectionsAreListedOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("sections");
    QTest::newRow("none") << QByteArray("; only a comment\nA=1\n") << QStringList();
    QTest::newRow("in the file's order") << QByteArray("[Setup]\nA=1\n[Child/robin]\n[Child/sam]\n")
                                         << QStringList{"Setup", "Child/robin", "Child/sam"};
    // A section met again, in any case, is the same section, spelt as it was first.
    QTest::newRow("repeated in another case")
        << QByteArray("[Setup]\n[child/robin]\nA=1\n[SETUP]\nB=2\n[Child/Robin]\n")
        << QStringList{"Setup", "child/robin"};
    // Of these three lines, only the header followed by a comment counts; the header with extra
    // text and the commented-out header do not.
    QTest::newRow("no header but a look-alike")
        << QByteArray("[Setup] more\n; [Old]\n[Setup] ; a comment\n") << QStringList{"Setup"};
    QTest::newRow("utf-16le") << encoded("[Zoë]\r\nA=1", QStringConverter::Utf16LE)
                              << QStringList{QString::fromUtf8("Zoë")};
}

void tst_IniText::sectionsAreListedOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, sections);
    QCOMPARE(IniText(bytes).sections(), sections);
}

// IniText works on bytes only, so QTEST_APPLESS_MAIN runs these tests without an application
// object.
QTEST_APPLESS_MAIN(tst_IniText)
#include "tst_initext.moc"
