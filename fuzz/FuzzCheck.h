#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// A property of the code under fuzzing. A broken one stops the run like a crash, so libFuzzer
// keeps the input that broke it; assert() would not, in a build with NDEBUG.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
