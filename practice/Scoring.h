#pragma once

#include <QString>
#include <QStringView>

// The arithmetic of judging an answer and scoring a test.
namespace Scoring {

// The answer a problem expects, and the mode name its sign stands for.
struct Expected
{
    double value = 0.0; // 0 when the sign is none of the four
    QString modeName;   // empty when the sign is none of the four
};

Expected expectedAnswer(QStringView sign, double first, double second);

// Seconds a test took from its start and end times of day; a test that ran across midnight
// (the end reads earlier than the start) counts the day that passed.
float elapsedSeconds(float startSeconds, float endSeconds);

// "45 Second(s)." or "2 Minute(s) and 6 Second(s)." for the elapsed seconds, rounded to whole
// seconds with halves to even; minutes are shown only above 60 seconds. In English, as the log
// and the answer history keep it.
QString timePhrase(float elapsed);
// The same phrase in the program's language, for the results box.
QString shownTimePhrase(float elapsed);

// Right answers as a percentage of the problems posed, unrounded; 0 without a right answer.
double percentCorrect(double right, int problemNumber);

} // namespace Scoring
