#pragma once

#include <string_view>

// How deep the arrays and objects of a JSON text nest, found in one linear
// pass over the text before it is parsed, so that a document nested too
// deep is refused without being built (the library's parser builds it
// whole, and its callback form costs quadratic time on long lists).
struct JsonNesting {
    // True when no array or object lies more than `maxDepth` levels deep;
    // the text's own object is level 1. Brackets inside strings do not count.
    static bool Within(std::string_view text, int maxDepth);
};
