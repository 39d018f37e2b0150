/*
 * Tests ChildPreferences over a SettingsStore that keeps an INI file in a fresh temporary folder
 * for each test. Each test builds a store on path(), wraps it in ChildPreferences, and checks the
 * two switches kept per child: weak facts first and read aloud. Name handling is checked both
 * through the static sectionOf and through a second store that reads the file again, so each
 * assertion covers what survives a save and a reload. Other tests write the file by hand first, to
 * check that foreign lines survive a save, that only the stored text "1" reads as on, and that a
 * save the system refuses is reported.
 */
#include "settings/ChildPreferences.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A parent's choices for each child in the settings file: any typed name reaches its own child
// and no other, the choices come back from the file as saved, and the rest of the file is left as
// it was.
class tst_ChildPreferences : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and every data row. Replacing m_dir destroys the
    // previous QTemporaryDir, which removes its folder, so no test sees another's file.
    void init();
    void offUntilTurnedOn();
    void namesReachTheirChildOnly_data();
    void namesReachTheirChildOnly();
    void choicesAreKeptApart();
    void handWrittenLinesStay();
    void storedTextsOtherThanOneAreOff_data();
    void storedTextsOtherThanOneAreOff();
    void failedSaveIsReported();

private:
    // The file does not exist until something is saved into it, and offUntilTurnedOn relies on
    // that.
    QString path() const { return m_dir->filePath(QStringLiteral("ZizodAved.ini")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ChildPreferences::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_ChildPreferences::offUntilTurnedOn()
{
    SettingsStore store(path());
    ChildPreferences preferences(store);
    // A child with no section reads as off for both switches, and reading alone must not create
    // the file.
    QVERIFY(!preferences.weakFactsFirst(QStringLiteral("Robin")));
    QVERIFY(!preferences.readAloud(QStringLiteral("Robin")));
    QVERIFY(!QFile::exists(path()));
}

// Each row holds the name as saved, another spelling that must reach the same child, a near name
// that must not, and the expected section. The rows show the rule: trim, fold case, then
// percent-encode the UTF-8 bytes of anything outside plain letters and digits, with "%" itself
// becoming "%25".
void tst_ChildPreferences::namesReachTheirChildOnly_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("sameChild");
    QTest::addColumn<QString>("otherChild");
    QTest::addColumn<QString>("section");

    QTest::newRow("capitals and blanks") << "Robin"
                                         << "  ROBIN "
                                         << "Robyn"
                                         << "Child/robin";
    QTest::newRow("the child key itself") << "Ana María"
                                          << "ana maría"
                                          << "Ana Maria"
                                          << "Child/ana%20mar%C3%ADa";
    // An empty or all-blank name still has a section, "Child/", while "-" is a different child.
    QTest::newRow("no name") << ""
                             << "   "
                             << "-"
                             << "Child/";
    QTest::newRow("bracket ends a section name") << "a]b"
                                                 << "A]B"
                                                 << "a"
                                                 << "Child/a%5Db";
    QTest::newRow("equals sign and comment marks") << ";x=1 #"
                                                   << ";X=1 #"
                                                   << ";x"
                                                   << "Child/%3Bx%3D1%20%23";
    QTest::newRow("line break") << "a\nb"
                                << "A\nB"
                                << "a b"
                                << "Child/a%0Ab";
    QTest::newRow("an escape sequence typed as a name") << "%41"
                                                        << "%41"
                                                        << "a"
                                                        << "Child/%2541";
    QTest::newRow("another script") << "小明"
                                    << " 小明"
                                    << "小"
                                    << "Child/%E5%B0%8F%E6%98%8E";
    // The capital sharp s folds to "ß", never to "ss", so "strasse" stays another child.
    QTest::newRow("capital sharp s") << "STRAẞE"
                                     << "straße"
                                     << "strasse"
                                     << "Child/stra%C3%9Fe";
}

void tst_ChildPreferences::namesReachTheirChildOnly()
{
    QFETCH(QString, saved);
    QFETCH(QString, sameChild);
    QFETCH(QString, otherChild);
    QFETCH(QString, section);

    QCOMPARE(ChildPreferences::sectionOf(saved), section);
    {
        // This store is destroyed at the end of the block, so the store below sees only what
        // reached the file.
        SettingsStore store(path());
        ChildPreferences preferences(store);
        // On failure setWeakFactsFirst returns false and errorString explains why; after a success
        // errorString must be empty.
        QVERIFY2(preferences.setWeakFactsFirst(saved, true), qPrintable(preferences.errorString()));
        QVERIFY(preferences.errorString().isEmpty());
    }
    // Read back from the file by a store of its own, as the practice program would.
    SettingsStore store(path());
    ChildPreferences preferences(store);
    QVERIFY(preferences.weakFactsFirst(saved));
    QVERIFY(preferences.weakFactsFirst(sameChild));
    QVERIFY(!preferences.weakFactsFirst(otherChild));
    // Setting one switch leaves the other off for the same child.
    QVERIFY(!preferences.readAloud(saved));
    // The file holds one plain-ASCII section, whatever the name.
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The section must appear literally in brackets, so "]", ";", "=", "#" and line breaks in a
    // name cannot break the INI syntax.
    QVERIFY2(bytes.contains("[" + section.toLatin1() + "]"), bytes.constData());
    for (const char c : bytes)
        QVERIFY(uchar(c) < 0x80);

    // Both spellings resolve to one section, so turning the switch off through the other spelling
    // also turns it off for the saved one.
    QVERIFY(preferences.setWeakFactsFirst(sameChild, false));
    QVERIFY(!preferences.weakFactsFirst(saved));
}

void tst_ChildPreferences::choicesAreKeptApart()
{
    SettingsStore store(path());
    ChildPreferences preferences(store);
    // Two children with one switch each: neither a switch nor a child may leak into the other.
    QVERIFY(preferences.setReadAloud(QStringLiteral("Robin"), true));
    QVERIFY(preferences.setWeakFactsFirst(QStringLiteral("Sam"), true));
    QVERIFY(preferences.readAloud(QStringLiteral("Robin")));
    QVERIFY(!preferences.weakFactsFirst(QStringLiteral("Robin")));
    QVERIFY(preferences.weakFactsFirst(QStringLiteral("Sam")));
    QVERIFY(!preferences.readAloud(QStringLiteral("Sam")));
}

void tst_ChildPreferences::handWrittenLinesStay()
{
    const QByteArray before =
        "; kept by hand\r\n[Setup]\r\nPlaySounds=0\r\nNumberOfProblems=20\r\n";
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();

    SettingsStore store(path());
    ChildPreferences preferences(store);
    QVERIFY(preferences.setWeakFactsFirst(QStringLiteral("Robin"), true));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    // Saving only appends: the earlier bytes stay byte for byte, including the hand-written
    // comment.
    QVERIFY2(after.startsWith(before), after.constData());
    // The new section follows a blank line, uses CRLF line ends, and stores the switch as "1".
    QCOMPARE(after.mid(before.size()), QByteArray("\r\n[Child/robin]\r\nWeakFactsFirst=1\r\n"));
    // The store still reads the hand-written value after the save.
    QCOMPARE(store.GetSetting(QStringLiteral("Setup"), QStringLiteral("PlaySounds")),
             QStringLiteral("0"));
}

void tst_ChildPreferences::storedTextsOtherThanOneAreOff_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("on");
    // Only "1" is on; "0", empty, "true" and "2" all read as off.
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("true") << QByteArray("true") << false;
    QTest::newRow("2") << QByteArray("2") << false;
}

void tst_ChildPreferences::storedTextsOtherThanOneAreOff()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, on);
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Section and key names as a parent might type them: the store ignores their case.
    file.write("[child/ROBIN]\nweakfactsfirst=" + stored + "\nREADALOUD=" + stored + "\n");
    file.close();
    SettingsStore store(path());
    ChildPreferences preferences(store);
    QCOMPARE(preferences.weakFactsFirst(QStringLiteral("Robin")), on);
    QCOMPARE(preferences.readAloud(QStringLiteral("Robin")), on);
}

void tst_ChildPreferences::failedSaveIsReported()
{
    // A directory with the settings file's name stands in the way, so the save cannot write the
    // file.
    QVERIFY(QDir().mkpath(path()));
    SettingsStore store(path());
    ChildPreferences preferences(store);
    // The failed save returns false, and its message names the file.
    QVERIFY(!preferences.setReadAloud(QStringLiteral("Robin"), true));
    QVERIFY2(preferences.errorString().contains(QStringLiteral("ZizodAved.ini")),
             qPrintable(preferences.errorString()));
    // A failed save leaves nothing behind in memory: the switch still reads as off.
    QVERIFY(!preferences.readAloud(QStringLiteral("Robin")));
}

QTEST_GUILESS_MAIN(tst_ChildPreferences)
#include "tst_childpreferences.moc"
