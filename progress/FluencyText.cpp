/*
 * Maps each FactState to the text the progress program shows: a translated name, a one-character
 * symbol, and a sentence for the legend. All three functions switch over the four states, and each
 * case returns. The empty string at the end is therefore reached only by a value outside the
 * enumerators, such as one cast from a bad int.
 */
#include "progress/FluencyText.h"

#include <QCoreApplication>

namespace FluencyText {

QString name(FactState state)
{
    switch (state) {
    case FactState::Fluent:
        // Every string here uses the "Fluency" context, so translators find the state names
        // together.
        return QCoreApplication::translate("Fluency", "fluent");
    case FactState::Learning:
        return QCoreApplication::translate("Fluency", "learning");
    case FactState::NeedsPractice:
        return QCoreApplication::translate("Fluency", "needs practice");
    case FactState::NotYetMet:
        return QCoreApplication::translate("Fluency", "not yet met");
    }
    return QString();
}

QString symbol(FactState state)
{
    switch (state) {
    case FactState::Fluent:
        return QStringLiteral("\u2714"); // heavy check mark
    case FactState::Learning:
        return QStringLiteral("\u25D0"); // circle, half filled
    case FactState::NeedsPractice:
        return QStringLiteral("\u2716"); // heavy multiplication x
    case FactState::NotYetMet:
        return QStringLiteral("\u00B7"); // middle dot
    }
    return QString();
}

QString explanation(FactState state)
{
    switch (state) {
    case FactState::Fluent:
        // The rule's own numbers, so the legend cannot drift from the rule.
        return QCoreApplication::translate(
                   "Fluency", "Fluent: right within %1 seconds in at least %2 of the last %3 tries")
            .arg(Fluency::quickMs / 1000)
            .arg(Fluency::quickRightNeeded)
            .arg(Fluency::triesJudged);
    case FactState::Learning:
        return QCoreApplication::translate("Fluency",
                                           "Learning: right in the last try, not yet fluent");
    case FactState::NeedsPractice:
        return QCoreApplication::translate("Fluency", "Needs practice: wrong in the last try");
    case FactState::NotYetMet:
        return QCoreApplication::translate("Fluency", "Not yet met");
    }
    return QString();
}

} // namespace FluencyText
