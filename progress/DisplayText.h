#pragma once

#include "domain/Modes.h"
#include "progress/ChildProgress.h"

#include <QString>
#include <QStringList>

#include <optional>

// How the progress program writes its values for people: in the window, the report and the
// tool tips alike, in the program's language. (The CSV files keep the values as recorded.)
namespace DisplayText {

// Whether dates, times and numbers follow the user's locale: in every language but English,
// which keeps the forms the program has always written (ISO dates, a point before decimals).
bool localForms();
// The trend charts' time axis format, for an axis of days or of hours.
QString axisDateFormat(bool days);

// "(no name)" for the empty name, the name otherwise.
QString childName(const QString &name);
// A mode's name: "Addition".
QString modeName(Mode mode);
// "(no mode)" for the empty mode, the name of a recorded mode ("Addition") otherwise.
QString mode(const QString &mode);
// Local date and time to the minute: "2026-12-12 18:20" in English, the locale's short form in
// other languages ("12/12/2026 18:20").
QString dateTime(qint64 msSinceEpoch);
// Local date: "2026-12-12" in English, the locale's short form in other languages.
QString date(qint64 msSinceEpoch);
// A number with the decimals given: "2.4" in English, the locale's form in other languages.
QString number(double value, int decimals);
// "66.7 %", or empty.
QString percent(std::optional<double> value);
// "2.4", or empty.
QString seconds(std::optional<double> value);
// The time-taken phrase the practice program recorded ("2 Minute(s) and 6 Second(s).").
QString timePhrase(const QString &recorded);
// "20", or "7 of 20" for a test that was not finished, with " (restarted)" after it for a test
// Setup restarted; "no answers" for a test without any.
QString problems(const ChildProgress::TestRow &row);
// The time-taken phrase, or "not finished".
QString timeTaken(const ChildProgress::TestRow &row);

// "Weak facts first" for a test whose problems came from the review plan, empty otherwise.
QString practice(const ChildProgress::TestRow &row);

// The headings of the tests table, in column order.
QStringList testColumns();
// The cells of one row of the tests table, in column order.
QStringList testCells(const ChildProgress::TestRow &row);

// Colour of a fact state as "#rrggbb"; light enough for black symbols on top.
QString stateColour(FactState state);

} // namespace DisplayText
