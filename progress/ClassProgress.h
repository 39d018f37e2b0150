#pragma once

#include "domain/Fluency.h"
#include "domain/Modes.h"
#include "history/ClassRecords.h"
#include "progress/Period.h"

#include <QDateTime>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A class's progress worked out from what the class server sent: a row per child (this week's
// tests and percentage right, fluent facts now and two weeks earlier, whether the child needs
// help) and, per mode, how many of the children who practised it are fluent in each fact.
// Facts are judged with the same rule and the same fact identity as a child's own grids.
class ClassProgress
{
public:
    // Why a child needs help; none when the child does not.
    enum class HelpReason {
        None = 0,
        // No more fluent facts than two weeks earlier, and facts left to learn.
        NoGrowth = 1,
        // This week's percentage right fell by fallPoints or more below the week before's.
        PercentageFell = 2,
    };
    Q_DECLARE_FLAGS(HelpReasons, HelpReason)

    // A fall of this many percentage points from one week to the next counts.
    static constexpr double fallPoints = 10.0;
    // Each of the two weeks needs at least this many answers for its percentage to count.
    static constexpr int answersToCompare = 10;
    // How far back "two weeks earlier" is.
    static constexpr int growthDays = 14;

    // The child's counts as the server sent them, with what the class view works out of them.
    struct ChildRow : ClassChildRow
    {
        // The facts of the period as judged now, and of the period ending growthDays earlier.
        int factsMet = 0;
        int fluent = 0;
        int fluentEarlier = 0;
        HelpReasons help = {};

        std::optional<double> percentageThisWeek() const;
        std::optional<double> percentageWeekBefore() const;
    };

    // How many of the children who practised a mode are fluent in one of its facts.
    struct FactShare
    {
        int fluent = 0;
        int met = 0; // children who tried the fact
    };

    // One mode's facts across the class.
    struct Grid
    {
        Mode kind = Mode::Addition;
        int children = 0; // children with at least one fact of the mode in the period
        QList<int> rows;
        QList<int> columns;
        QHash<quint64, FactShare> shares;

        FactShare share(int row, int column) const;
    };

    ClassProgress() = default;
    explicit ClassProgress(const ClassSnapshot &snapshot);

    // The class's share of fluent children in a fact: of the children who practised its mode;
    // none when no child tried the fact.
    static std::optional<double> shareOf(const FactShare &share, int children);
    // The band a share is shown in, with the colours of a child's fact states: Fluent for
    // wellKnownShare or more, Learning for halfKnownShare or more, NeedsPractice below, NotYetMet
    // for a fact no child tried.
    static FactState band(std::optional<double> share);
    static constexpr double wellKnownShare = 0.75;
    static constexpr double halfKnownShare = 0.4;

    // The rule for who needs help, from a child's counts alone (help is not read).
    static HelpReasons needsHelp(const ChildRow &row);

    // The stretches of time a class is read for, with the period chosen, at now: this week
    // (today and the 6 days before), the week before it, the period, and the period as it
    // stood growthDays earlier.
    static ClassSpans spans(Period period, const QDateTime &now);

    const QString &className() const { return m_className; }
    // By name in the locale's order.
    const QList<ChildRow> &children() const { return m_children; }
    // A grid for each mode met in the period, in mode order.
    const QList<Grid> &grids() const { return m_grids; }

private:
    QString m_className;
    QList<ChildRow> m_children;
    QList<Grid> m_grids;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ClassProgress::HelpReasons)
