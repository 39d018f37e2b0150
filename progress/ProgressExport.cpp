/*
 * Builds what a parent takes away from one ChildProgress: two CSV byte arrays written through
 * CsvWriter, and one HTML report that is later laid out as a PDF or printed. The report is put
 * together as strings. Names and translated texts are escaped before they go into markup. Colours
 * and symbols come from DisplayText and FluencyText, the same sources the on-screen grid and
 * legend use. tableRow is also exposed as htmlRow, and gridHtml is public, for callers outside
 * this file.
 */
#include "progress/ProgressExport.h"

#include "progress/CsvWriter.h"
#include "progress/DisplayText.h"
#include "progress/FluencyText.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP at the call sites marks the literals for extraction; this helper does the
// lookup at run time, in the same context.
QString translated(const char *text)
{
    return QCoreApplication::translate("ProgressExport", text);
}

// Printed grids are cut into bands of this many columns so that a cell stays big enough to read
// on an A4 or Letter page.
constexpr qsizetype printedColumns = 20;

// HTML escaping turns <, >, & and " into entities, so a child's name or a translation containing
// them does not break the markup.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString tableRow(const QStringList &cells, const char *tag)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &cell : cells) {
        // A narrow column would otherwise be broken inside a word ("Multiplicati on"): short
        // cells (a mode, a number, a date and time) stay on one line and the table gives them the
        // width; longer texts (a time phrase, a long heading) wrap at their blanks.
        const bool shortCell = cell.count(u' ') <= 1;
        // %1 is the tag for both the opening and the closing element, %2 the optional style and %3
        // the escaped text. The multi-argument arg() fills all three in one pass, so a % in the
        // cell text is not read as a placeholder.
        row += QStringLiteral("<%1%2>%3</%1>")
                   .arg(QLatin1String(tag),
                        shortCell ? QStringLiteral(" style=\"white-space: nowrap\"") : QString(),
                        escaped(cell));
    }
    return row + QStringLiteral("</tr>\n");
}

QString legendHtml()
{
    // Each row is a swatch in the state's colour holding its symbol, then the escaped explanation.
    // The states come in the same order as the window's legend.
    QString html = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"3\">");
    for (FactState state :
         {FactState::Fluent, FactState::Learning, FactState::NeedsPractice, FactState::NotYetMet}) {
        html += QStringLiteral("<tr><td bgcolor=\"%1\" align=\"center\" width=\"24\">%2</td>"
                               "<td>%3</td></tr>")
                    .arg(DisplayText::stateColour(state), FluencyText::symbol(state),
                         escaped(FluencyText::explanation(state)));
    }
    return html + QStringLiteral("</table>\n");
}

} // namespace

namespace ProgressExport {

QByteArray testsCsv(const ChildProgress &progress)
{
    // The header names are not translated, so the columns keep the same names whatever the
    // interface language.
    CsvWriter csv({QStringLiteral("Child"), QStringLiteral("Started"), QStringLiteral("Ended"),
                   QStringLiteral("Mode"), QStringLiteral("Problems planned"),
                   QStringLiteral("Problems answered"), QStringLiteral("Right"),
                   QStringLiteral("Wrong"), QStringLiteral("Percentage"),
                   QStringLiteral("Time taken"), QStringLiteral("Seconds taken"),
                   QStringLiteral("Median seconds per answer"),
                   QStringLiteral("Weak facts first")});
    for (const ChildProgress::TestRow &row : progress.tests()) {
        const TestRecord &test = row.test;
        // Fields follow the header's order. A test that did not finish gets an empty Seconds taken
        // field rather than a number, and the weak-facts column is a plain yes or no.
        csv.addRecord({test.childName, test.startedAt, test.endedAt, test.mode,
                       QString::number(test.problemsPlanned), QString::number(row.answered),
                       QString::number(row.right), QString::number(row.wrong),
                       CsvWriter::number(row.percentage), test.timeTaken,
                       test.finished ? CsvWriter::number(test.elapsedSeconds) : QString(),
                       CsvWriter::number(row.medianSeconds),
                       test.reviewPlan ? QStringLiteral("yes") : QStringLiteral("no")});
    }
    return csv.bytes();
}

QByteArray answersCsv(const ChildProgress &progress)
{
    CsvWriter csv({QStringLiteral("Child"), QStringLiteral("Test started"), QStringLiteral("Mode"),
                   QStringLiteral("Problem"), QStringLiteral("First number"),
                   QStringLiteral("Sign"), QStringLiteral("Second number"), QStringLiteral("Typed"),
                   QStringLiteral("Expected"), QStringLiteral("Result"), QStringLiteral("Shown"),
                   QStringLiteral("Checked"), QStringLiteral("Response ms")});
    for (const AnswerRecord &answer : progress.answers()) {
        // testOf can return null. The answer is then still written, with the child, start and mode
        // fields left empty.
        const ChildProgress::TestRow *row = progress.testOf(answer);
        csv.addRecord({row ? row->test.childName : QString(), row ? row->test.startedAt : QString(),
                       row ? row->test.mode : QString(), QString::number(answer.problemNumber),
                       answer.operand1, answer.sign, answer.operand2, answer.typed,
                       CsvWriter::number(answer.expected),
                       answer.correct ? QStringLiteral("right") : QStringLiteral("wrong"),
                       answer.shownAt, answer.checkedAt, QString::number(answer.responseMs)});
    }
    return csv.bytes();
}

QString htmlRow(const QStringList &cells, const char *tag)
{
    return tableRow(cells, tag);
}

QString gridHtml(const QList<int> &rows, const QList<int> &columns, qsizetype bandColumns,
                 const std::function<GridCell(int row, int column)> &cell)
{
    QString html;
    // Bands step by bandColumns. With 31 columns and bands of 20, the first table holds columns 0
    // to 19 and the second 20 to 30, and each table repeats every row.
    for (qsizetype first = 0; first < columns.size(); first += bandColumns) {
        // qMin trims the last band to the columns that remain.
        const qsizetype last = qMin(columns.size(), first + bandColumns);
        // The empty th sits above the column of row numbers.
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                               "style=\"border-color:#999999; font-size:7pt\">\n<tr><th></th>");
        for (qsizetype c = first; c < last; ++c)
            html += QStringLiteral("<th>%1</th>").arg(columns[c]);
        html += QStringLiteral("</tr>\n");
        for (int row : rows) {
            html += QStringLiteral("<tr><th>%1</th>").arg(row);
            for (qsizetype c = first; c < last; ++c) {
                // The callback gets row and column numbers, not indexes. Its colour and text go
                // into the markup unescaped, as HTML.
                const GridCell shown = cell(row, columns[c]);
                html += QStringLiteral("<td bgcolor=\"%1\" align=\"center\">%2</td>")
                            .arg(shown.colour, shown.text);
            }
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table><br>\n");
    }
    return html;
}

QString reportHtml(const QString &childName, const QString &periodText,
                   const ChildProgress &progress)
{
    QString html = QStringLiteral("<html><body style=\"font-size:10pt\">\n");
    html +=
        QStringLiteral("<h1>%1</h1>\n")
            .arg(escaped(translated(QT_TRANSLATE_NOOP("ProgressExport", "Bexo's Math Progress: %1"))
                             .arg(DisplayText::childName(childName))));
    html += QStringLiteral("<p>%1</p>\n")
                .arg(escaped(
                    translated(QT_TRANSLATE_NOOP("ProgressExport", "Period: %1")).arg(periodText)));

    html += QStringLiteral("<h2>%1</h2>\n")
                .arg(escaped(translated(QT_TRANSLATE_NOOP("ProgressExport", "Summary"))));
    // With no tests in the period, one sentence replaces the summary and the tests table; the fact
    // grids below are still added if any exist.
    if (progress.summaries().isEmpty()) {
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(escaped(translated(
                        QT_TRANSLATE_NOOP("ProgressExport", "No tests in this period."))));
    } else {
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                               "width=\"100%\" style=\"font-size: 8pt\">\n");
        html +=
            tableRow({translated(QT_TRANSLATE_NOOP("ProgressExport", "Mode")),
                      translated(QT_TRANSLATE_NOOP("ProgressExport", "Tests")),
                      translated(QT_TRANSLATE_NOOP("ProgressExport", "Answers")),
                      translated(QT_TRANSLATE_NOOP("ProgressExport", "Right")),
                      translated(QT_TRANSLATE_NOOP("ProgressExport", "Percentage right")),
                      translated(QT_TRANSLATE_NOOP("ProgressExport", "Median seconds per answer")),
                      translated(QT_TRANSLATE_NOOP("ProgressExport", "Fluent")),
                      translated(QT_TRANSLATE_NOOP("ProgressExport", "Learning")),
                      translated(QT_TRANSLATE_NOOP("ProgressExport", "Needs practice"))},
                     "th");
        for (const ChildProgress::ModeSummary &summary : progress.summaries()) {
            // The grid is matched by comparing its modeName with the summary's mode text. When no
            // grid matches, all three counts stay zero.
            int counts[3] = {0, 0, 0};
            for (const FactGrid &grid : progress.factGrids()) {
                if (FactGrid::modeName(grid.kind()) != summary.mode)
                    continue;
                counts[0] = grid.count(FactState::Fluent);
                counts[1] = grid.count(FactState::Learning);
                counts[2] = grid.count(FactState::NeedsPractice);
            }
            std::optional<double> percentage;
            // A mode with no answers gets an empty percentage instead of a division by zero.
            if (summary.answers > 0)
                percentage = 100.0 * summary.right / summary.answers;
            html +=
                tableRow({DisplayText::mode(summary.mode), QString::number(summary.tests),
                          QString::number(summary.answers), QString::number(summary.right),
                          DisplayText::percent(percentage),
                          DisplayText::seconds(summary.medianSeconds), QString::number(counts[0]),
                          QString::number(counts[1]), QString::number(counts[2])},
                         "td");
        }
        html += QStringLiteral("</table>\n");

        html += QStringLiteral("<h2>%1</h2>\n<table border=\"1\" cellspacing=\"0\" "
                               "cellpadding=\"3\" width=\"100%\" style=\"font-size: 8pt\">\n")
                    .arg(escaped(translated(QT_TRANSLATE_NOOP("ProgressExport", "Tests"))));
        // The tests table uses the same columns and cell texts as DisplayText gives, cell by cell.
        html += tableRow(DisplayText::testColumns(), "th");
        for (const ChildProgress::TestRow &row : progress.tests())
            html += tableRow(DisplayText::testCells(row), "td");
        html += QStringLiteral("</table>\n");
    }

    if (!progress.factGrids().isEmpty()) {
        // The grids start on a page of their own, with the legend above them.
        html += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2>\n")
                    .arg(escaped(translated(QT_TRANSLATE_NOOP("ProgressExport", "Facts")))) +
                legendHtml();
        for (const FactGrid &grid : progress.factGrids()) {
            html += QStringLiteral("<h3>%1</h3>\n<p>%2</p>\n")
                        .arg(escaped(DisplayText::modeName(grid.kind())),
                             escaped(translated(QT_TRANSLATE_NOOP("ProgressExport",
                                                                  "Rows: %1. Columns: %2."))
                                         .arg(FactGrid::rowTitle(grid.kind()),
                                              FactGrid::columnTitle(grid.kind()))));
            // The lambda captures grid by reference; that holds because gridHtml calls it only
            // inside this loop iteration.
            html += gridHtml(grid.rows(), grid.columns(), printedColumns, [&grid](int r, int c) {
                const FactState state = grid.cell(r, c).state;
                return GridCell{DisplayText::stateColour(state), FluencyText::symbol(state)};
            });
        }
    }
    return html + QStringLiteral("</body></html>\n");
}

} // namespace ProgressExport
