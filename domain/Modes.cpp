/*
 * Finds a mode by a linear scan of modeTable for its exact sign or name, and gives nothing when
 * none matches.
 */
#include "domain/Modes.h"

namespace Modes {

std::optional<Mode> fromSign(QStringView sign)
{
    for (const ModeInfo &row : modeTable) {
        if (row.sign == sign)
            return row.mode;
    }
    return std::nullopt;
}

std::optional<Mode> fromName(QStringView name)
{
    for (const ModeInfo &row : modeTable) {
        if (row.name == name)
            return row.mode;
    }
    return std::nullopt;
}

QString nameForSign(QStringView sign)
{
    const std::optional<Mode> mode = fromSign(sign);
    // "X" gives "Multiplication", and "x" gives the empty text.
    return mode ? info(*mode).name.toString() : QString();
}

} // namespace Modes
