#pragma once

#include <cstdio>
#include <cstdlib>

// A promise of the code under test that the input broke: said on stderr and
// aborted, so that libFuzzer keeps the input and a replay fails.
inline void FuzzRequire(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}
