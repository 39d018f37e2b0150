#pragma once

#include "progress/ClassProgress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The files a teacher can take away from a class: its children as CSV, and its report as HTML
// for the PDF writer.
namespace ClassExport {

// Why a child needs help, in the program's language: "no new fluent facts in two weeks; fewer
// right than the week before"; empty for a child who does not.
QString helpText(ClassProgress::HelpReasons reasons);
// A class's share of fluent children in a fact as its grid shows it: "75", or "·" for a fact no
// child tried.
QString shareText(std::optional<double> share);
// The headings of the children's table, in the window and in the report alike.
QStringList childColumns();

// One record per child, in the class's order; English column names and values, numbers with a
// point for the decimals, empty fields where a child has no value.
QByteArray childrenCsv(const ClassProgress &progress);

// The report: the class and period, the children's table, who needs help, and the class's fact
// grids with the share of fluent children in each fact.
QString reportHtml(const QString &periodText, const ClassProgress &progress);

} // namespace ClassExport
