/*
 * Turns a worked-out ClassProgress into the files a teacher saves: a CSV of the children with
 * English headings and values, and an HTML report that ClassWindow prints to PDF. The report's
 * children table and the window's table share childColumns and helpText, so a heading or reason
 * changed here changes both. The report's fact grids go cell by cell through
 * ClassProgress::shareOf and band, the pair the window's grid model uses, so print and screen
 * agree on numbers and colours.
 */
#include "progress/ClassExport.h"

#include "progress/CsvWriter.h"
#include "progress/DisplayText.h"
#include "progress/FactGrid.h"
#include "progress/FluencyText.h"
#include "progress/ProgressExport.h"

#include <QCoreApplication>

namespace {

// Looks the text up in the "ClassExport" translation context; the QT_TRANSLATE_NOOP calls below
// only mark strings for extraction under that same context, so both must keep the same name or no
// translation is found.
QString translated(const char *text)
{
    return QCoreApplication::translate("ClassExport", text);
}

// Every translated or user-entered text goes through here before it is put into markup, so a class
// name such as "A&B" cannot break the report's HTML.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Printed class grids are cut into bands of this many columns: a cell holds up to three digits
// where a child's holds a symbol.
constexpr qsizetype printedColumns = 16;

// Hands ProgressExport the grid's row and column fact numbers and a callback that reads the share
// at the numbers it receives; a fact no child tried gives an empty FactShare, the "·" text and the
// NotYetMet colour.
QString gridHtml(const ClassProgress::Grid &grid)
{
    return ProgressExport::gridHtml(grid.rows, grid.columns, printedColumns, [&grid](int r, int c) {
        const std::optional<double> share = ClassProgress::shareOf(grid.share(r, c), grid.children);
        return ProgressExport::GridCell{DisplayText::stateColour(ClassProgress::band(share)),
                                        ClassExport::shareText(share)};
    });
}

} // namespace

namespace ClassExport {

// Reasons are checked in a fixed order, NoGrowth before PercentageFell, and joined with "; "; with
// no flag set the list stays empty and so does the result.
QString helpText(ClassProgress::HelpReasons reasons)
{
    QStringList parts;
    if (reasons.testFlag(ClassProgress::HelpReason::NoGrowth))
        parts.append(
            translated(QT_TRANSLATE_NOOP("ClassExport", "no new fluent facts in two weeks")));
    if (reasons.testFlag(ClassProgress::HelpReason::PercentageFell))
        parts.append(translated(
            QT_TRANSLATE_NOOP("ClassExport", "fewer right answers than the week before")));
    return parts.join(QStringLiteral("; "));
}

QString shareText(std::optional<double> share)
{
    // A share is a fraction of the children, so it is scaled to a whole percentage: 0.75 gives
    // "75", and 2 of 3 children (0.666…) rounds to "67".
    return share ? QString::number(qRound(*share * 100.0)) : QStringLiteral("·");
}

QStringList childColumns()
{
    // The seven headings follow ClassTableModel's Column enum, Name to Help, which looks each up
    // by column number; adding or moving one here needs the same change there and in reportHtml's
    // rows.
    return {translated(QT_TRANSLATE_NOOP("ClassExport", "Child")),
            translated(QT_TRANSLATE_NOOP("ClassExport", "Tests this week")),
            translated(QT_TRANSLATE_NOOP("ClassExport", "Right this week")),
            translated(QT_TRANSLATE_NOOP("ClassExport", "Right the week before")),
            translated(QT_TRANSLATE_NOOP("ClassExport", "Fluent facts")),
            translated(QT_TRANSLATE_NOOP("ClassExport", "Two weeks earlier")),
            translated(QT_TRANSLATE_NOOP("ClassExport", "Needs help"))};
}

QByteArray childrenCsv(const ClassProgress &progress)
{
    // Headings and reason words stay in English so the file reads the same in any program
    // language; the thirteen headings must stay in step with the thirteen values each record adds
    // below.
    CsvWriter csv({QStringLiteral("Class"), QStringLiteral("Child"),
                   QStringLiteral("Tests this week"), QStringLiteral("Answers this week"),
                   QStringLiteral("Right this week"), QStringLiteral("Percentage this week"),
                   QStringLiteral("Answers week before"), QStringLiteral("Right week before"),
                   QStringLiteral("Percentage week before"), QStringLiteral("Facts met"),
                   QStringLiteral("Fluent facts"), QStringLiteral("Fluent facts two weeks earlier"),
                   QStringLiteral("Needs help")});
    for (const ClassProgress::ChildRow &child : progress.children()) {
        QStringList reasons;
        if (child.help.testFlag(ClassProgress::HelpReason::NoGrowth))
            reasons.append(QStringLiteral("no growth"));
        if (child.help.testFlag(ClassProgress::HelpReason::PercentageFell))
            reasons.append(QStringLiteral("percentage fell"));
        csv.addRecord({progress.className(), child.name, QString::number(child.testsThisWeek),
                       QString::number(child.answersThisWeek), QString::number(child.rightThisWeek),
                       CsvWriter::number(child.percentageThisWeek()),
                       QString::number(child.answersWeekBefore),
                       QString::number(child.rightWeekBefore),
                       CsvWriter::number(child.percentageWeekBefore()),
                       QString::number(child.factsMet), QString::number(child.fluent),
                       QString::number(child.fluentEarlier), reasons.join(QStringLiteral("; "))});
    }
    return csv.bytes();
}

QString reportHtml(const QString &periodText, const ClassProgress &progress)
{
    QString html = QStringLiteral("<html><body style=\"font-size:10pt\">\n");
    // The class name is put into the translated title before escaping, so it is escaped along with
    // the rest.
    html += QStringLiteral("<h1>%1</h1>\n")
                .arg(escaped(translated(QT_TRANSLATE_NOOP("ClassExport", "Bexo's Math: class %1"))
                                 .arg(progress.className())));
    html +=
        QStringLiteral("<p>%1</p>\n")
            .arg(escaped(
                translated(QT_TRANSLATE_NOOP("ClassExport", "Fact grids: %1")).arg(periodText)));

    html += QStringLiteral("<h2>%1</h2>\n")
                .arg(escaped(translated(QT_TRANSLATE_NOOP("ClassExport", "Children"))));
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                           "width=\"100%\" style=\"font-size: 8pt\">\n");
    html += ProgressExport::htmlRow(childColumns(), "th");
    for (const ClassProgress::ChildRow &child : progress.children()) {
        // The seven cells follow childColumns' order, the header row just above.
        html += ProgressExport::htmlRow(
            {DisplayText::childName(child.name), QString::number(child.testsThisWeek),
             DisplayText::percent(child.percentageThisWeek()),
             DisplayText::percent(child.percentageWeekBefore()), QString::number(child.fluent),
             QString::number(child.fluentEarlier), helpText(child.help)},
            "td");
    }
    html += QStringLiteral("</table>\n");

    // The facts section, with a page break before it in the printed report, is left out when no
    // mode was practised in the period.
    if (!progress.grids().isEmpty()) {
        html += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2>\n<p>%2</p>\n")
                    .arg(escaped(translated(QT_TRANSLATE_NOOP("ClassExport", "Facts"))),
                         escaped(translated(QT_TRANSLATE_NOOP(
                             "ClassExport", "Each cell: the percentage of the children who "
                                            "practised the mode that are fluent in the fact."))));
        for (const ClassProgress::Grid &grid : progress.grids()) {
            // The first arg fills the row and column titles (%1, %2) together; the second fills %3
            // with the number of children who practised the mode, the divisor of every share in
            // the grid.
            html += QStringLiteral("<h3>%1</h3>\n<p>%2</p>\n")
                        .arg(escaped(DisplayText::modeName(grid.kind)),
                             escaped(translated(QT_TRANSLATE_NOOP("ClassExport",
                                                                  "Rows: %1. Columns: %2. "
                                                                  "Children: %3."))
                                         .arg(FactGrid::rowTitle(grid.kind),
                                              FactGrid::columnTitle(grid.kind))
                                         .arg(grid.children)));
            html += gridHtml(grid);
        }
    }
    return html + QStringLiteral("</body></html>\n");
}

} // namespace ClassExport
