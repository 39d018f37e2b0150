#pragma once

#include <QString>

// Chooses the folder the sound effects are played from: the program's own folder when it holds
// wave files (a program run from its build folder or a copied folder), else the shared folder an
// installation puts them in, ../share/zizodaved/sounds from the program's folder.
class WaveFolder
{
public:
    // The folder, without a trailing separator. When neither folder holds a wave file it is the
    // program's folder, where a missing sound has always been looked for.
    static QString choose(const QString &programFolder);
};
