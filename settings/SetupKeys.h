#pragma once

#include <QStringView>

// The settings that are not a mode's range (those are in Modes.h), each with its default.
namespace SetupKeys {

// Every read names the section one way and every write the other, as the program always has;
// the store compares names without regard to case, so both reach the same section, and a new
// file gets the lower-case spelling.
inline constexpr QStringView readSection = u"Setup";
inline constexpr QStringView writeSection = u"setup";

struct Key
{
    QStringView name;
    QStringView defaultValue;
};

// The sign of the mode the program was last left in.
inline constexpr Key lastOperation{u"LastOperation", u"+"};
// "1" plays the sound effects.
inline constexpr Key playSounds{u"PlaySounds", u"1"};
// Problems in each test.
inline constexpr Key numberOfProblems{u"NumberOfProblems", u"20"};

} // namespace SetupKeys
