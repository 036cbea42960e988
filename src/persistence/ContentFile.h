#pragma once

#include <cstddef>
#include <string>

#include "platform/json/Json.h"

// Reads one content file (game.json, a scene layout) as a JSON document.
// Every failure is a text "<file>: $: <rule>" in `error`, never a throw:
// a missing file, a folder, a file that cannot be read, a document that
// is not JSON or nests too deep.
struct ContentFile {
    // [Limit: a content file holds at most MaxBytes bytes]
    static constexpr size_t MaxBytes = 16 * 1024 * 1024;
    // [Limit: objects and arrays nest at most MaxDepth levels deep]
    static constexpr int MaxDepth = 32;

    static bool Read(const std::string& file, Json& out, std::string& error);
};
