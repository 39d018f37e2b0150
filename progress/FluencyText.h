#pragma once

#include "domain/Fluency.h"

#include <QString>

// The words and symbols the progress program shows for each fluency state.
namespace FluencyText {

// "fluent", "learning", "needs practice", "not yet met".
QString name(FactState state);
// The symbol that marks the state in the grid, so it does not rest on colour alone.
QString symbol(FactState state);
// One sentence for the legend.
QString explanation(FactState state);

} // namespace FluencyText
