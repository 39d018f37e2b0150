#pragma once

#include <QString>

// The texts of the activity log records and message boxes the practice window writes. A record
// that begins with CR LF shows in the file as an empty line before it. Records are a file format
// and stay in English in every language; the messages are shown in the program's language.
namespace Records {

// The name typed at the name prompt, made fit to stand in a record: every run of line breaks
// and other control characters becomes one blank, so a pasted name cannot start a line of its
// own (and forge a record); letters, accents, symbols and blanks are kept exactly.
QString userName(const QString &typed);

QString testStart(const QString &dateText, const QString &timeText, const QString &userName);
QString currentMode(const QString &modeName);
// After the test-start records of a test that follows the review plan.
QString weakFactsFirst(const QString &userName);
QString answer(int problemNumber, const QString &number1, const QString &sign,
               const QString &number2, const QString &typed, bool correct);
QString testEnd(const QString &userName, int problemNumber, const QString &timePhrase);
QString score(const QString &userName, const QString &right, const QString &wrong);
QString percentage(double percentCorrect);
QString modeChange(const QString &userName, const QString &modeName);
QString setupStart(const QString &userName);
QString shutdown(const QString &dateText, const QString &timeText);

// The message shown after a wrong answer.
QString wrongAnswerMessage(const QString &typed, const QString &number1, const QString &sign,
                           const QString &number2, double expected);
// The results box's text at the end of a test; timePhrase as Scoring::shownTimePhrase gives it.
QString resultsMessage(int problemNumber, const QString &timePhrase, const QString &right,
                       const QString &wrong, double percentCorrect);

} // namespace Records
