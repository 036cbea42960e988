#pragma once

#include <string_view>

#include "platform/json/Json.h"

// Parses a JSON text without building what lies deeper than its reader goes:
// an array or object that opens more than `maxDepth` levels deep (the text's
// own object is level 1) is checked as JSON, not built, and stands as null
// in its place. The library's parser keeps its nesting on the heap, so no
// depth of text reaches the stack. Discarded when the text is not JSON.
struct TrimmedJson {
    static Json Parse(std::string_view text, int maxDepth);
};
