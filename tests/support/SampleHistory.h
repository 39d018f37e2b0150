#pragma once

#include "HistoryFixture.h"

#include <QDateTime>

// A small history with every case the progress program tells apart, for the reader's, the
// exports' and the window's tests. With day(n) the local time n days before `now`:
//   " robin "  Multiplication, day(40), finished: 7 X 8 right in 2.1 s
//   "Robin"    Multiplication, day(2), finished: 7 X 8 right 1.8 s, 3 X 4 wrong ("13") 4.0 s,
//              7 X 8 right 2.5 s; its problems came from the review plan
//   "ROBIN"    Addition, day(1), not finished (20 planned): 2 + 2 right 1.0 s,
//              2 + 3 wrong ("6") 6.0 s
//   "Alex"     Division, day(3), finished: 56 / 7 right 2.0 s, 12 / 3 right 2.9 s
//   ""         Subtraction, day(5), finished: 9 - 4 right 3.0 s
// Each answer is checked 5 s after the one before it (the first 5 s after the test starts).
namespace SampleHistory {

// The instant the sample is built around: 2026-12-10 17:00 local time.
QDateTime now();
qint64 day(int daysBefore);
void write(HistoryFixture &fixture);

} // namespace SampleHistory
