#include "progress/DisplayText.h"

#include <QDateTime>

namespace DisplayText {

QString childName(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("(no name)") : name;
}

QString mode(const QString &mode)
{
    return mode.isEmpty() ? QStringLiteral("(no mode)") : mode;
}

QString dateTime(qint64 msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString date(qint64 msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch).toString(QStringLiteral("yyyy-MM-dd"));
}

QString percent(std::optional<double> value)
{
    return value ? QString::number(*value, 'f', 1) + QStringLiteral(" %") : QString();
}

QString seconds(std::optional<double> value)
{
    return value ? QString::number(*value, 'f', 1) : QString();
}

QString problems(const ChildProgress::TestRow &row)
{
    if (row.answered == 0)
        return QStringLiteral("no answers");
    QString text = row.test.finished
                       ? QString::number(row.answered)
                       : QStringLiteral("%1 of %2").arg(row.answered).arg(row.test.problemsPlanned);
    if (row.restarted)
        text += QStringLiteral(" (restarted)");
    return text;
}

QString timeTaken(const ChildProgress::TestRow &row)
{
    return row.test.finished ? row.test.timeTaken : QStringLiteral("not finished");
}

const QStringList &testColumns()
{
    static const QStringList columns{
        QStringLiteral("Date and time"), QStringLiteral("Mode"),
        QStringLiteral("Problems"),      QStringLiteral("Right"),
        QStringLiteral("Wrong"),         QStringLiteral("Percentage"),
        QStringLiteral("Time taken"),    QStringLiteral("Median seconds per answer")};
    return columns;
}

QStringList testCells(const ChildProgress::TestRow &row)
{
    return {dateTime(row.test.startedMs),
            mode(row.test.mode),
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
    return QStringLiteral("#ffffff");
}

} // namespace DisplayText
