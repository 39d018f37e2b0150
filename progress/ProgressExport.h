#pragma once

#include "progress/ChildProgress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The files a parent can take away: the tests and the answers as CSV, and the printable report
// as HTML for the PDF writer and the printer.
namespace ProgressExport {

// One record per test, oldest first; dates as the history stores them (ISO 8601 with the UTC
// offset), numbers with a point for the decimals, empty fields where a test has no value.
QByteArray testsCsv(const ChildProgress &progress);
// One record per answer, in the order they were checked.
QByteArray answersCsv(const ChildProgress &progress);

// The report: the child and period, a summary per mode, the tests table and the fact grids in
// colour with their legend.
QString reportHtml(const QString &childName, const QString &periodText,
                   const ChildProgress &progress);

// One row of a report's table: the cells escaped, short ones kept on one line.
QString htmlRow(const QStringList &cells, const char *tag);

// What one cell of a printed grid shows: its background colour ("#rrggbb") and its text, as HTML.
struct GridCell
{
    QString colour;
    QString text;
};
// A grid of facts for a report, cut into bands of bandColumns columns so that the cells stay big
// enough to read on the page: a table a band, the column numbers above and the row numbers
// beside, each cell as cell(row number, column number) gives it.
QString gridHtml(const QList<int> &rows, const QList<int> &columns, qsizetype bandColumns,
                 const std::function<GridCell(int row, int column)> &cell);

} // namespace ProgressExport
