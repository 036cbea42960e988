#pragma once

#include <string>

// Where the design data is when no --content names it. An installed binary
// (<prefix>/bin/arena) reads <prefix>/share/arena/content, found from its own
// place so that the installed tree can be moved; a binary run from its build
// reads the source tree's content folder that it was built from.
struct ContentFolder {
    // For the running binary.
    static std::string Default();
    // For a binary at `executable`.
    static std::string For(const std::string& executable);
};
