#pragma once

#include "persistence/GameContent.h"
#include "platform/json/Json.h"

// Reads the document of content/game.json into `out`. Every field is
// optional and keeps its default when missing; a field of the wrong kind or
// a key that no record knows (a typo) throws `ContentError` with its path.
// Colours are "#RRGGBB" or "#RRGGBBAA" texts, vectors [x, y, z], enumeration
// values their names. Lengths and ranges are the validator's business.
struct ContentReader {
    static void Read(const Json& document, GameContent& out);
};
