#pragma once

#include <string>

// The id of this run of the program in the service records: made once per
// start, so that an export tells one session's records from the next.
struct ServiceSession {
    // 32 hex digits in the 8-4-4-4-12 form of a random UUID. Drawn from the
    // system's entropy, never from the game's seeded generator, so that
    // records leave seeded play unchanged.
    static const std::string& id();
};
