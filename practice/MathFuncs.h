#pragma once

#include <QtGlobal>

class RandomSource;

// A whole number in Low..High, each equally likely. Low and High are left unchanged; when High
// is below Low the result is Low.
qint16 RandomBetween(RandomSource &random, const qint16 &Low, const qint16 &High);
