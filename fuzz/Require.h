#pragma once
// How a fuzz target reports a broken rule: a message and a crash the fuzzer keeps.
#include <cstdio>
#include <cstdlib>

inline void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}
