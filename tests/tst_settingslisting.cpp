/*
 * Runs the settings window's checks, messages and texts through Qt Test data-driven cases, with no
 * window. Each *_data slot builds a table of named rows, and its paired slot fetches one row at a
 * time and compares what SettingsListing returns. The firstFailedCheck rows fix both the accepted
 * ranges and the order in which failures are reported. The listing rows supply stored texts
 * through a lookup callback and record which keys are asked for. QTEST_APPLESS_MAIN runs every
 * slot without an application object.
 */
#include "settings/SettingsListing.h"

#include <QHash>
#include <QTest>

#include <limits>

using namespace SettingsListing;

using OptionalCheck = std::optional<SetupCheck>;
using StoredTexts = QHash<QString, QString>;

// The settings window's checks, messages and log texts, apart from the window.
class tst_SettingsListing : public QObject
{
    Q_OBJECT
private slots:
    void firstFailedCheck_data();
    void firstFailedCheck();
    void problemCount_data();
    void problemCount();
    void checkMessage_data();
    void checkMessage();
    void listing_data();
    void listing();
    void logClearedRecord_data();
    void logClearedRecord();
};

// The five columns are the first five fields that firstFailedCheck takes. Several rows break more
// than one rule, so the check they expect shows which rule is tested first.
void tst_SettingsListing::firstFailedCheck_data()
{
    QTest::addColumn<double>("additionHigh");
    QTest::addColumn<double>("additionLow");
    QTest::addColumn<double>("subtractionHigh");
    QTest::addColumn<double>("multiplicationLevel");
    QTest::addColumn<double>("divisionHigh");
    QTest::addColumn<OptionalCheck>("expected");

    const OptionalCheck none;
    QTest::newRow("defaults") << 100.0 << 0.0 << 100.0 << 12.0 << 100.0 << none;
    // The lower bounds are accepted: 0 for the smallest sum, and 1 for subtraction, multiplication
    // level and division.
    QTest::newRow("every bound") << 999.0 << 0.0 << 1.0 << 1.0 << 1.0 << none;
    // The upper bounds are accepted: 999, a level of 30, and a smallest sum of 998, which is still
    // below the largest.
    QTest::newRow("every upper bound") << 999.0 << 998.0 << 999.0 << 30.0 << 999.0 << none;
    // Fractional values pass as long as they are inside their ranges.
    QTest::newRow("fractions inside") << 10.5 << 0.0 << 2.5 << 1.5 << 999.0 << none;

    // The smallest sum must be strictly below the largest, so equal limits fail the order check.
    QTest::newRow("equal addition limits")
        << 50.0 << 50.0 << 100.0 << 12.0 << 100.0 << OptionalCheck(SetupCheck::AdditionOrder);
    // 2000 and 5000 are both above 999, yet AdditionOrder is reported, so the order check comes
    // before the range check.
    QTest::newRow("order before range")
        << 2000.0 << 5000.0 << 100.0 << 12.0 << 100.0 << OptionalCheck(SetupCheck::AdditionOrder);
    QTest::newRow("negative smallest")
        << 100.0 << -1.0 << 100.0 << 12.0 << 100.0 << OptionalCheck(SetupCheck::AdditionRange);
    // A largest sum of 999.5 fails, so the bound rejects anything above 999, even by half.
    QTest::newRow("largest just above 999")
        << 999.5 << 0.0 << 100.0 << 12.0 << 100.0 << OptionalCheck(SetupCheck::AdditionRange);
    QTest::newRow("largest 1000") << 1000.0 << 0.0 << 100.0 << 12.0 << 100.0
                                  << OptionalCheck(SetupCheck::AdditionRange);
    // The order holds here (-5 < -1), so only the negative values trigger AdditionRange.
    QTest::newRow("both negative")
        << -1.0 << -5.0 << 100.0 << 12.0 << 100.0 << OptionalCheck(SetupCheck::AdditionRange);

    // No integer lies between 10.2 and 10.4, so no whole-number sum is possible.
    QTest::newRow("no whole sum between")
        << 10.4 << 10.2 << 100.0 << 12.0 << 100.0 << OptionalCheck(SetupCheck::AdditionWholeNumber);
    // The range is inclusive at both ends: 11.0 at the top and 10.0 at the bottom each count as a
    // whole number.
    QTest::newRow("whole number at the top") << 11.0 << 10.2 << 100.0 << 12.0 << 100.0 << none;
    QTest::newRow("whole number at the bottom") << 10.9 << 10.0 << 100.0 << 12.0 << 100.0 << none;
    // Subtraction 0 would also fail, but the whole-number check on 0.1 and 0.9 is reported first.
    QTest::newRow("whole sum check before subtraction")
        << 0.9 << 0.1 << 0.0 << 12.0 << 100.0 << OptionalCheck(SetupCheck::AdditionWholeNumber);

    QTest::newRow("subtraction 0")
        << 100.0 << 0.0 << 0.0 << 12.0 << 100.0 << OptionalCheck(SetupCheck::SubtractionRange);
    QTest::newRow("subtraction 0.5")
        << 100.0 << 0.0 << 0.5 << 12.0 << 100.0 << OptionalCheck(SetupCheck::SubtractionRange);
    QTest::newRow("subtraction 1000")
        << 100.0 << 0.0 << 1000.0 << 12.0 << 100.0 << OptionalCheck(SetupCheck::SubtractionRange);
    // The level of 31 and division of 0 also fail here, yet subtraction is reported, so it is
    // checked before both.
    QTest::newRow("subtraction before level")
        << 100.0 << 0.0 << 0.0 << 31.0 << 0.0 << OptionalCheck(SetupCheck::SubtractionRange);

    QTest::newRow("level 0.5") << 100.0 << 0.0 << 100.0 << 0.5 << 100.0
                               << OptionalCheck(SetupCheck::MultiplicationRange);
    QTest::newRow("level 31") << 100.0 << 0.0 << 100.0 << 31.0 << 100.0
                              << OptionalCheck(SetupCheck::MultiplicationRange);
    // The level and division are both 0, and the level is reported first.
    QTest::newRow("level before division")
        << 100.0 << 0.0 << 100.0 << 0.0 << 0.0 << OptionalCheck(SetupCheck::MultiplicationRange);

    QTest::newRow("division 0") << 100.0 << 0.0 << 100.0 << 12.0 << 0.0
                                << OptionalCheck(SetupCheck::DivisionRange);
    QTest::newRow("division 999.5")
        << 100.0 << 0.0 << 100.0 << 12.0 << 999.5 << OptionalCheck(SetupCheck::DivisionRange);
}

void tst_SettingsListing::firstFailedCheck()
{
    QFETCH(double, additionHigh);
    QFETCH(double, additionLow);
    QFETCH(double, subtractionHigh);
    QFETCH(double, multiplicationLevel);
    QFETCH(double, divisionHigh);
    QFETCH(OptionalCheck, expected);
    // The sixth field, 20.0, is a valid problem count, so only the five columns under test decide
    // the result.
    const OptionalCheck failed = SettingsListing::firstFailedCheck(
        {additionHigh, additionLow, subtractionHigh, multiplicationLevel, divisionHigh, 20.0});
    // Presence is compared first because a failing QCOMPARE returns from the slot. That way
    // *failed is only dereferenced when both optionals hold a value.
    QCOMPARE(failed.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(int(*failed), int(*expected));
}

void tst_SettingsListing::problemCount_data()
{
    QTest::addColumn<double>("numberOfProblems");
    QTest::addColumn<bool>("accepted");

    // The count a test takes is the number rounded, a half to the even neighbour.
    QTest::newRow("default") << 20.0 << true;
    QTest::newRow("one") << 1.0 << true;
    QTest::newRow("1.5 rounds to 2") << 1.5 << true;
    QTest::newRow("0.6 rounds to 1") << 0.6 << true;
    QTest::newRow("largest 16-bit count") << 32767.0 << true;
    QTest::newRow("32767.4 rounds to 32767") << 32767.4 << true;
    QTest::newRow("zero, as a text without a number reads") << 0.0 << false;
    // Rounding a half to even sends 0.5 to 0, which is below the minimum of 1, while 1.5 goes to
    // 2.
    QTest::newRow("0.5 rounds to 0") << 0.5 << false;
    QTest::newRow("negative") << -5.0 << false;
    // 32767.5 rounds to the even 32768, one past the largest signed 16-bit count.
    QTest::newRow("32767.5 rounds past 16 bits") << 32767.5 << false;
    QTest::newRow("40000") << 40000.0 << false;
    QTest::newRow("below 16 bits") << -40000.0 << false;
    // A value far beyond any integer range must be rejected rather than converted.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << false;
}

void tst_SettingsListing::problemCount()
{
    QFETCH(double, numberOfProblems);
    QFETCH(bool, accepted);
    const OptionalCheck failed =
        SettingsListing::firstFailedCheck({100.0, 0.0, 100.0, 12.0, 100.0, numberOfProblems});
    // Every range here holds the defaults, so the problem count alone decides the outcome.
    QCOMPARE(failed, accepted ? OptionalCheck() : OptionalCheck(SetupCheck::ProblemCount));
    // The ranges are checked first, in the order the window has always checked them.
    QCOMPARE(SettingsListing::firstFailedCheck({100.0, 0.0, 100.0, 12.0, 0.0, numberOfProblems}),
             OptionalCheck(SetupCheck::DivisionRange));
}

void tst_SettingsListing::checkMessage_data()
{
    QTest::addColumn<SetupCheck>("check");
    QTest::addColumn<QString>("expected");
    // Every message ends with a blank line and the prompt, using CRLF line ends. The first line of
    // each message also ends in a space before its break.
    const QString end = QStringLiteral("\r\n\r\nPlease Try Again!");
    QTest::newRow("order") << SetupCheck::AdditionOrder
                           << "The Smallest Addtion Answer Cannot Be Equal To \r\n"
                              "Or Greater Than The Largest Addition Answer" +
                                  end;
    QTest::newRow("addition range") << SetupCheck::AdditionRange
                                    << "The Addtion Number Limits Answer Cannot Be Negative \r\n"
                                       "Or Greater Than 999." +
                                           end;
    QTest::newRow("whole sum") << SetupCheck::AdditionWholeNumber
                               << "There Is No Whole Number Between The Smallest And \r\n"
                                  "The Largest Addition Answer." +
                                      end;
    QTest::newRow("subtraction") << SetupCheck::SubtractionRange
                                 << "The Largest Number To Subtract From Cannot Be Less Than 1 \r\n"
                                    "Or Greater Than 999." +
                                        end;
    QTest::newRow("multiplication") << SetupCheck::MultiplicationRange
                                    << "The Multiplication Level Cannot Be Less Than 1 \r\n"
                                       "Or Greater Than 30 (i.e. 30 X 30)." +
                                           end;
    QTest::newRow("division") << SetupCheck::DivisionRange
                              << "The Largest Number To Divide Cannot Be Less Than 1 \r\n"
                                 "Or Greater Than 999." +
                                     end;
    QTest::newRow("problem count") << SetupCheck::ProblemCount
                                   << "The Number Of Problems Cannot Be Less Than 1 \r\n"
                                      "Or Greater Than 32767." +
                                          end;
}

void tst_SettingsListing::checkMessage()
{
    QFETCH(SetupCheck, check);
    QFETCH(QString, expected);
    QCOMPARE(SettingsListing::checkMessage(check), expected);
}

void tst_SettingsListing::listing_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<StoredTexts>("stored");
    QTest::addColumn<QStringList>("expected");

    // Stored texts are keyed by setting name, and listing reads each one only through the
    // callback.
    const StoredTexts defaults{{"AdditionHigh", "100"},    {"AdditionLow", "0"},
                               {"SubtractionHigh", "100"}, {"MultiplicationLevel", "12"},
                               {"DivisionHigh", "100"},    {"NumberOfProblems", "20"},
                               {"PlaySounds", "1"}};
    // Numbers appear exactly as stored, and the level is printed twice as "12 X 12". The problems
    // line keeps its double space before the count.
    QTest::newRow("defaults") << "Bexo" << defaults
                              << QStringList{"Bexo Set The Program Options To:",
                                             "Addition Problem Totals Range From 0 To 100.",
                                             "Largest Number To Subtract From Is 100.",
                                             "Largest Multiplication Problem Is 12 X 12.",
                                             "Largest Number To Divide Is 100.",
                                             "Number of Problems In Each Test Is  20.",
                                             "Program Sounds Are Turned On.",
                                             "** End Of Setup Listing**"};

    // Texts that are not numbers pass through unchanged. An empty low gives "From  To 50", and
    // "12abc" and " 7" stay as written, so the listing parses nothing except the sound switch.
    const StoredTexts typed{{"AdditionHigh", "50"},     {"AdditionLow", ""},
                            {"SubtractionHigh", "2.5"}, {"MultiplicationLevel", "12abc"},
                            {"DivisionHigh", " 7"},     {"NumberOfProblems", "abc"},
                            {"PlaySounds", "0"}};
    QTest::newRow("texts as typed, no name")
        << "" << typed
        << QStringList{" Set The Program Options To:",
                       "Addition Problem Totals Range From  To 50.",
                       "Largest Number To Subtract From Is 2.5.",
                       "Largest Multiplication Problem Is 12abc X 12abc.",
                       "Largest Number To Divide Is  7.",
                       "Number of Problems In Each Test Is  abc.",
                       "Program Sounds Are Turned Off.",
                       "** End Of Setup Listing**"};

    // Only the exact text "1" means on.
    for (const char *playSounds : {"1.0", " 1", "", "2"}) {
        // Each variant copies the defaults and changes only PlaySounds, so any difference in the
        // output comes from that one text.
        StoredTexts stored = defaults;
        stored[QStringLiteral("PlaySounds")] = QString::fromLatin1(playSounds);
        QStringList lines = {"Bexo Set The Program Options To:",
                             "Addition Problem Totals Range From 0 To 100.",
                             "Largest Number To Subtract From Is 100.",
                             "Largest Multiplication Problem Is 12 X 12.",
                             "Largest Number To Divide Is 100.",
                             "Number of Problems In Each Test Is  20.",
                             "Program Sounds Are Turned Off.",
                             "** End Of Setup Listing**"};
        // addRow formats each row's name from the text under test, keeping the four row names
        // distinct.
        QTest::addRow("PlaySounds \"%s\"", playSounds) << "Bexo" << stored << lines;
    }
}

void tst_SettingsListing::listing()
{
    QFETCH(QString, userName);
    QFETCH(StoredTexts, stored);
    QFETCH(QStringList, expected);
    QStringList asked;
    // The callback logs every key requested. QHash::value returns an empty QString for a key that
    // is not stored.
    const QStringList lines = SettingsListing::listing(userName, [&](const QString &key) {
        asked.append(key);
        return stored.value(key);
    });
    QCOMPARE(lines, expected);
    // Every value comes from the store, none from anywhere else.
    asked.removeDuplicates();
    asked.sort();
    QStringList keys = stored.keys();
    keys.sort();
    QCOMPARE(asked, keys);
}

void tst_SettingsListing::logClearedRecord_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("expected");
    // The date and time are passed in as fixed texts, so the record is deterministic. It ends with
    // CRLF.
    QTest::newRow("named") << "Bexo"
                           << "Bexo Cleared The Log File On 12/12/2026 At 10:00:00.\r\n";
    // An empty name leaves the record starting with a space.
    QTest::newRow("no name") << ""
                             << " Cleared The Log File On 12/12/2026 At 10:00:00.\r\n";
}

void tst_SettingsListing::logClearedRecord()
{
    QFETCH(QString, userName);
    QFETCH(QString, expected);
    QCOMPARE(SettingsListing::logClearedRecord(userName, "12/12/2026", "10:00:00"), expected);
}

// This defines main without creating an application object. The moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(tst_SettingsListing)
#include "tst_settingslisting.moc"
