#pragma once

#include <cstdio>

class Engine;

// `arena --headless --dump-match MAP`: builds the arena of map MAP, sets up
// and starts a match as the play button would, and prints every fighter.
struct MatchDump {
    // Returns the exit code: 0, or 1 when the match could not be set up.
    static int Run(Engine& engine, int map, std::FILE* out);
};
