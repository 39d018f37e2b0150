#pragma once

#include "progress/ChildProgress.h"

#include <QString>
#include <QStringList>

#include <optional>

// How the progress program writes its values for people: in the window, the report and the
// tool tips alike.
namespace DisplayText {

// "(no name)" for the empty name, the name otherwise.
QString childName(const QString &name);
// "(no mode)" for the empty mode, the mode otherwise.
QString mode(const QString &mode);
// Local date and time to the minute: "2026-12-12 18:20".
QString dateTime(qint64 msSinceEpoch);
// Local date: "2026-12-12".
QString date(qint64 msSinceEpoch);
// "66.7 %", or empty.
QString percent(std::optional<double> value);
// "2.4", or empty.
QString seconds(std::optional<double> value);
// "20", or "7 of 20" for a test that was not finished, with " (restarted)" after it for a test
// Setup restarted; "no answers" for a test without any.
QString problems(const ChildProgress::TestRow &row);
// The time-taken phrase, or "not finished".
QString timeTaken(const ChildProgress::TestRow &row);

// The headings of the tests table, in column order.
const QStringList &testColumns();
// The cells of one row of the tests table, in column order.
QStringList testCells(const ChildProgress::TestRow &row);

// Colour of a fact state as "#rrggbb"; light enough for black symbols on top.
QString stateColour(FactState state);

} // namespace DisplayText
