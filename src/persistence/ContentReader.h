#pragma once

#include <cstddef>

#include "persistence/GameContent.h"
#include "platform/json/Json.h"

// Reads the document of content/game.json into `out`. Every field is
// optional and keeps its default when missing; a field of the wrong kind, a
// value past the limits below or a key that no record knows (a typo) throws
// `ContentError` with its path. Colours are "#RRGGBB" or "#RRGGBBAA" texts,
// vectors [x, y, z], enumeration values their names. The ranges each record
// needs are the validator's business. Reads without copying the document.
struct ContentReader {
    // [Limit: every whole number within +-MaxWhole] (ids, counts, prices)
    static constexpr long long MaxWhole = 1000000000;
    // [Limit: every other number finite and within +-MaxMagnitude]
    static constexpr double MaxMagnitude = 1000000;
    // [Limit: every list and table holds at most MaxEntries entries]
    static constexpr size_t MaxEntries = 10000;

    static void Read(const Json& document, GameContent& out);
};
