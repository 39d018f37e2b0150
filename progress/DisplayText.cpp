/*
 * Turns recorded values into translated text for people to read. Each function that writes a date,
 * time or number first asks localForms: English and the C locale keep fixed ISO-style forms with a
 * point before decimals, and other languages get QLocale's short forms. Fixed labels go through
 * translated under the "DisplayText" context and are marked with QT_TRANSLATE_NOOP so that the
 * translation tools find them. testColumns and testCells build the tests table in the same
 * nine-column order, so a change to one needs the same change to the other.
 */
#include "progress/DisplayText.h"

#include "domain/Modes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace DisplayText {

namespace {

// The context given here must match the one in every QT_TRANSLATE_NOOP below, or the lookup finds
// no translation and Qt returns the English source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("DisplayText", text);
}

} // namespace

bool localForms()
{
    // QLocale() is the application's default locale, so a locale set at start-up decides this and
    // not only the system's.
    const QLocale::Language language = QLocale().language();
    return language != QLocale::English && language != QLocale::C;
}

QString axisDateFormat(bool days)
{
    // A day axis shows "2026-03-05", an hours axis "03-05 14:30".
    if (!localForms())
        return days ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("MM-dd HH:mm");
    return days ? QLocale().dateFormat(QLocale::ShortFormat)
                : QLocale().dateTimeFormat(QLocale::ShortFormat);
}

QString childName(const QString &name)
{
    return name.isEmpty() ? translated(QT_TRANSLATE_NOOP("DisplayText", "(no name)")) : name;
}

QString modeName(Mode mode)
{
    switch (mode) {
    case Mode::Addition:
        return translated(QT_TRANSLATE_NOOP("DisplayText", "Addition"));
    case Mode::Subtraction:
        return translated(QT_TRANSLATE_NOOP("DisplayText", "Subtraction"));
    case Mode::Multiplication:
        return translated(QT_TRANSLATE_NOOP("DisplayText", "Multiplication"));
    case Mode::Division:
        return translated(QT_TRANSLATE_NOOP("DisplayText", "Division"));
    }
    // Reached only for a value outside the four enumerators, such as a cast integer; the name is
    // then empty.
    return QString();
}

QString mode(const QString &mode)
{
    if (mode.isEmpty())
        return translated(QT_TRANSLATE_NOOP("DisplayText", "(no mode)"));
    // A mode this program does not know, from a newer practice program, is shown as recorded.
    const std::optional<Mode> known = Modes::fromName(mode);
    return known ? modeName(*known) : mode;
}

QString dateTime(qint64 msSinceEpoch)
{
    // fromMSecsSinceEpoch gives local time, so the same record shows a different hour on a machine
    // in another time zone.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(msSinceEpoch);
    if (localForms())
        return QLocale().toString(when, QLocale::ShortFormat);
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString date(qint64 msSinceEpoch)
{
    // The day is taken in local time, so an answer given shortly after local midnight is dated
    // that day even while it is still the day before in UTC.
    const QDate day = QDateTime::fromMSecsSinceEpoch(msSinceEpoch).date();
    if (localForms())
        return QLocale().toString(day, QLocale::ShortFormat);
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

QString number(double value, int decimals)
{
    // With one decimal, 66.666 becomes "66.7" here, and "66,7" under a German locale.
    if (localForms())
        return QLocale().toString(value, 'f', decimals);
    return QString::number(value, 'f', decimals);
}

QString percent(std::optional<double> value)
{
    // The value is already a percentage, not a fraction; with no value the cell stays empty rather
    // than showing "0 %".
    return value ? number(*value, 1) + QStringLiteral(" %") : QString();
}

QString seconds(std::optional<double> value)
{
    return value ? number(*value, 1) : QString();
}

QString timePhrase(const QString &recorded)
{
    // The practice program records the phrase in English, as its log has it.
    static const QRegularExpression minutesAndSeconds(
        QStringLiteral("^(\\d+) Minute\\(s\\) and (\\d+) Second\\(s\\)\\.$"));
    static const QRegularExpression secondsOnly(QStringLiteral("^(\\d+) Second\\(s\\)\\.$"));
    // Both patterns are anchored at start and end, so only the whole phrase matches: "2 Minute(s)
    // and 6 Second(s)." yields 2 and 6, which go into the translated template; any other wording
    // falls through and is shown as recorded.
    if (const QRegularExpressionMatch match = minutesAndSeconds.match(recorded); match.hasMatch()) {
        return translated(QT_TRANSLATE_NOOP("DisplayText", "%1 Minute(s) and %2 Second(s)."))
            .arg(match.captured(1), match.captured(2));
    }
    if (const QRegularExpressionMatch match = secondsOnly.match(recorded); match.hasMatch())
        return translated(QT_TRANSLATE_NOOP("DisplayText", "%1 Second(s).")).arg(match.captured(1));
    return recorded;
}

QString problems(const ChildProgress::TestRow &row)
{
    // Checked first, so a test without answers shows neither a count nor the restarted note.
    if (row.answered == 0)
        return translated(QT_TRANSLATE_NOOP("DisplayText", "no answers"));
    // A finished test shows only the number answered; an unfinished one with 7 answered of 20
    // planned shows "7 of 20".
    QString text = row.test.finished ? QString::number(row.answered)
                                     : translated(QT_TRANSLATE_NOOP("DisplayText", "%1 of %2"))
                                           .arg(row.answered)
                                           .arg(row.test.problemsPlanned);
    if (row.restarted)
        text += translated(QT_TRANSLATE_NOOP("DisplayText", " (restarted)"));
    return text;
}

QString timeTaken(const ChildProgress::TestRow &row)
{
    // An unfinished test's recorded time is not shown at all.
    return row.test.finished ? timePhrase(row.test.timeTaken)
                             : translated(QT_TRANSLATE_NOOP("DisplayText", "not finished"));
}

QStringList testColumns()
{
    return {translated(QT_TRANSLATE_NOOP("DisplayText", "Date and time")),
            translated(QT_TRANSLATE_NOOP("DisplayText", "Mode")),
            translated(QT_TRANSLATE_NOOP("DisplayText", "Practice")),
            translated(QT_TRANSLATE_NOOP("DisplayText", "Problems")),
            translated(QT_TRANSLATE_NOOP("DisplayText", "Right")),
            translated(QT_TRANSLATE_NOOP("DisplayText", "Wrong")),
            translated(QT_TRANSLATE_NOOP("DisplayText", "Percentage")),
            translated(QT_TRANSLATE_NOOP("DisplayText", "Time taken")),
            translated(QT_TRANSLATE_NOOP("DisplayText", "Median seconds per answer"))};
}

QString practice(const ChildProgress::TestRow &row)
{
    return row.test.reviewPlan ? translated(QT_TRANSLATE_NOOP("DisplayText", "Weak facts first"))
                               : QString();
}

QStringList testCells(const ChildProgress::TestRow &row)
{
    return {dateTime(row.test.startedMs),
            mode(row.test.mode),
            practice(row),
            problems(row),
            QString::number(row.right),
            QString::number(row.wrong),
            percent(row.percentage),
            timeTaken(row),
            seconds(row.medianSeconds)};
}

QString stateColour(FactState state)
{
    // A green, an amber and a red that stay apart in lightness as well as hue, so that the
    // grid still reads in grey; the symbols carry the meaning for everyone.
    switch (state) {
    case FactState::Fluent:
        return QStringLiteral("#8fd18f");
    case FactState::Learning:
        return QStringLiteral("#ffe38a");
    case FactState::NeedsPractice:
        return QStringLiteral("#f29a9a");
    case FactState::NotYetMet:
        return QStringLiteral("#ededed");
    }
    // White for a value outside the enumerators, which keeps the grid readable.
    return QStringLiteral("#ffffff");
}

} // namespace DisplayText
