/*
 * Table-driven checks of how Scoring works out expected answers, elapsed time, time phrases and
 * percentages, and of the exact texts Records builds for the log and for message boxes. Each data
 * function lists inputs next to the exact result expected, and its test function compares one call
 * per row. Rows cover empty names, zero problems, rounding and a run that crosses midnight.
 */
#include "practice/Records.h"
#include "practice/Scoring.h"

#include <QTest>

// Judging answers, timing and scoring tests, and the texts written about them.
class tst_Scoring : public QObject
{
    Q_OBJECT
private slots:
    void expectedAnswer_data();
    void expectedAnswer();
    void timePhrase_data();
    void timePhrase();
    void elapsedAcrossMidnight();
    void percentCorrect_data();
    void percentCorrect();
    void records_data();
    void records();
    void messages();
    void userName_data();
    void userName();
};

void tst_Scoring::expectedAnswer_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("mode");
    QTest::newRow("addition") << "+" << 5.0 << 7.0 << 12.0 << "Addition";
    QTest::newRow("subtraction") << "-" << 4.0 << 4.0 << 0.0 << "Subtraction";
    // Only a capital X means multiplication; a small x and an unknown sign both give 0 and an
    // empty mode name.
    QTest::newRow("multiplication") << "X" << 6.0 << 7.0 << 42.0 << "Multiplication";
    QTest::newRow("division") << "/" << 8.0 << 4.0 << 2.0 << "Division";
    QTest::newRow("small x is no sign") << "x" << 6.0 << 7.0 << 0.0 << "";
    QTest::newRow("unknown sign") << "?" << 6.0 << 7.0 << 0.0 << "";
}

void tst_Scoring::expectedAnswer()
{
    QFETCH(QString, sign);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    QFETCH(QString, mode);
    const Scoring::Expected result = Scoring::expectedAnswer(sign, a, b);
    QCOMPARE(result.value, expected);
    QCOMPARE(result.modeName, mode);
}

void tst_Scoring::timePhrase_data()
{
    QTest::addColumn<float>("elapsed");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("45.3") << 45.3f << "45 Second(s).";
    // Exactly 60 s is still phrased in seconds; minutes appear only above 60, so 60.4 s becomes 1
    // minute and 0 seconds.
    QTest::newRow("60.0") << 60.0f << "60 Second(s).";
    QTest::newRow("60.4") << 60.4f << "1 Minute(s) and 0 Second(s).";
    // 125.6 s is 2 minutes and 5.6 s, and the seconds round to 6.
    QTest::newRow("125.6") << 125.6f << "2 Minute(s) and 6 Second(s).";
    // Rounding is half to even: 59.5 rounds to 60 and 2.5 rounds to 2.
    QTest::newRow("59.5 half to even") << 59.5f << "60 Second(s).";
    QTest::newRow("0") << 0.0f << "0 Second(s).";
    QTest::newRow("2.5 half to even") << 2.5f << "2 Second(s).";
    // Minutes are never carried into hours: 5400.4 s is 90 minutes and 0 seconds.
    QTest::newRow("hour and a half") << 5400.4f << "90 Minute(s) and 0 Second(s).";
}

void tst_Scoring::timePhrase()
{
    QFETCH(float, elapsed);
    QFETCH(QString, phrase);
    QCOMPARE(Scoring::timePhrase(elapsed), phrase);
}

void tst_Scoring::elapsedAcrossMidnight()
{
    // A later finish is plain subtraction, 145.5 − 100 = 45.5; an earlier finish is expected to
    // wrap past midnight, 86400 − 86340 + 65 = 125 s.
    QCOMPARE(Scoring::elapsedSeconds(100.0f, 145.5f), 45.5f);
    // Started at 23:59:00, finished at 00:01:05 the next day.
    QCOMPARE(Scoring::elapsedSeconds(86340.0f, 65.0f), 125.0f);
    // The wrapped 125 s is phrased as 2 minutes and 5 seconds.
    QCOMPARE(Scoring::timePhrase(Scoring::elapsedSeconds(86340.0f, 65.0f)),
             QStringLiteral("2 Minute(s) and 5 Second(s)."));
}

void tst_Scoring::percentCorrect_data()
{
    QTest::addColumn<double>("right");
    QTest::addColumn<int>("posed");
    QTest::addColumn<QString>("text");
    // Up to 15 significant digits are kept, so 2 of 3 gives 66.6666666666667, while whole results
    // carry no decimal point.
    QTest::newRow("2 of 3") << 2.0 << 3 << "66.6666666666667";
    QTest::newRow("16 of 20") << 16.0 << 20 << "80";
    QTest::newRow("17 of 20") << 17.0 << 20 << "85";
    QTest::newRow("33 of 40") << 33.0 << 40 << "82.5";
    QTest::newRow("none right") << 0.0 << 20 << "0";
    // Zero problems posed must give 0 rather than a failed division.
    QTest::newRow("no problems") << 0.0 << 0 << "0";
    QTest::newRow("below one") << 1.0 << 200 << "0.5";
}

void tst_Scoring::percentCorrect()
{
    QFETCH(double, right);
    QFETCH(int, posed);
    QFETCH(QString, text);
    // The percentage passes through Records::percentage, which wraps it in the sentence shown to
    // the child.
    QCOMPARE(Records::percentage(Scoring::percentCorrect(right, posed)),
             "That Comes Out To " + text + "% Correct.");
}

void tst_Scoring::records_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("expected");
    // These records begin with CR LF, so each one starts on a new line of the log.
    QTest::newRow("test start") << Records::testStart("12/12/2026", "10:00:00", "Student")
                                << "\r\nTest Started: 12/12/2026 : 10:00:00 (User: Student)";
    // An empty name leaves the parentheses empty; no placeholder is put in.
    QTest::newRow("test start, no name")
        << Records::testStart("d", "t", "") << "\r\nTest Started: d : t (User: )";
    QTest::newRow("current mode") << Records::currentMode("Division")
                                  << "Currently in: Division Mode.";
    QTest::newRow("current mode, none") << Records::currentMode("") << "Currently in:  Mode.";
    // The number is followed by a period and two spaces.
    QTest::newRow("correct") << Records::answer(3, "5", "+", "7", "12", true)
                             << "3.  5 + 7 = 12 - Correct Answer";
    QTest::newRow("wrong") << Records::answer(3, "5", "+", "7", "11", false)
                           << "3.  5 + 7 = 11 - *** Wrong Answer***";
    // The typed answer is written exactly as typed, leading blank included.
    QTest::newRow("typed text kept")
        << Records::answer(1, "3", "+", "4", " 7", true) << "1.  3 + 4 =  7 - Correct Answer";
    QTest::newRow("test end") << Records::testEnd("Student", 20, "2 Minute(s) and 5 Second(s).")
                              << "\r\nStudent Finished 20 Problems In 2 Minute(s) and 5 Second(s).";
    // With no name the line starts with a bare blank before the word Finished.
    QTest::newRow("test end, no name")
        << Records::testEnd("", 0, "0 Second(s).") << "\r\n Finished 0 Problems In 0 Second(s).";
    QTest::newRow("score") << Records::score("Student", "17", "3")
                           << "Student Got 17 Problem(s) Correct and 3 Wrong.";
    QTest::newRow("score, no name")
        << Records::score("", "0", "0") << " Got 0 Problem(s) Correct and 0 Wrong.";
    QTest::newRow("mode change, no name")
        << Records::modeChange("", "Division") << " Changed The Mode To Division";
    QTest::newRow("setup start") << Records::setupStart("Ann") << "\r\nAnn Started Setup.";
    QTest::newRow("shutdown") << Records::shutdown("12/12/2026", "10:05:00")
                              << "\r\nApplication Shutdown: 12/12/2026 : 10:05:00";
}

void tst_Scoring::records()
{
    QFETCH(QString, record);
    QFETCH(QString, expected);
    QCOMPARE(record, expected);
}

void tst_Scoring::messages()
{
    // The typed answer comes first, then a blank line and the correct sum.
    QCOMPARE(Records::wrongAnswerMessage("11", "5", "+", "7", 12),
             QStringLiteral("The Answer 11 Is Not Correct!\r\n\r\n5 + 7 = 12"));
    // 200.0 / 3 is printed with the same 15 digits as the percentage row for 2 of 3.
    QCOMPARE(Records::resultsMessage(3, "45 Second(s).", "2", "1", 200.0 / 3),
             QStringLiteral("You Finished 3 Problems In 45 Second(s).\r\n\r\n"
                            "You Got 2 Problem(s) Correct and 1 Wrong.\r\n"
                            "That Comes Out To 66.6666666666667% Correct.\r\n\r\n\r\nTry Again?"));
}

void tst_Scoring::userName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // The name is kept exactly as typed, blanks and symbols included; only breaks and control
    // characters are changed.
    QTest::newRow("plain") << "Robin"
                           << "Robin";
    QTest::newRow("accents, symbols and blanks kept") << "  Zoë O'Brien-Ünal (7) ✓ "
                                                      << "  Zoë O'Brien-Ünal (7) ✓ ";
    QTest::newRow("empty") << ""
                           << "";
    // The CR LF pair becomes one space, so a pasted record cannot start a new line in the log.
    QTest::newRow("pasted record") << "Robin)\r\nApplication Shutdown: 2026-01-01 : 00:00:00"
                                   << "Robin) Application Shutdown: 2026-01-01 : 00:00:00";
    QTest::newRow("lone line feed") << "Ann\nBen"
                                    << "Ann Ben";
    // A run of control characters becomes a single space: tab then bell between two names gives
    // one blank.
    QTest::newRow("tab and bell") << "Ann\t\aBen"
                                  << "Ann Ben";
    // U+0085, U+2028 and U+2029 each count as a line break and each become a space.
    QTest::newRow("next line and separators")
        << QString::fromUtf8("Ann\u0085Ben\u2028Cy\u2029Di") << "Ann Ben Cy Di";
    // A break at the end becomes a trailing space; nothing is trimmed.
    QTest::newRow("break at the end") << "Ann\r\n"
                                      << "Ann ";
}

void tst_Scoring::userName()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QCOMPARE(Records::userName(typed), name);
}

// No application object is created, since none of these calls need one.
QTEST_APPLESS_MAIN(tst_Scoring)
#include "tst_scoring.moc"
