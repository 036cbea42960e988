#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// A content fault: the JSON path of the field ("$.listMap[2].maxAI") and the
// rule it breaks. Thrown inside the content reader and validator and turned
// into the error text of `GameContent::Load`.
struct ContentError : std::runtime_error {
    ContentError(std::string path, std::string rule)
        : std::runtime_error(path + ": " + rule), path(std::move(path)), rule(std::move(rule)) {}

    std::string path;
    std::string rule;
};
