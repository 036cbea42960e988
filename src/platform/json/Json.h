#pragma once

// The game's JSON type: ordered, so that stored records keep their field
// order. Game code includes this header, never the library's own.
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;
