#pragma once

#include <cstdint>

// The procedural motions of a fighter's model.
enum class FighterMotion : uint8_t {
    Idle,
    Run,
    Walk,
    Throw,
    UltimateThrow,
    Dance,
    Dead,
    Win,
    Bite
};

const char* ToString(FighterMotion motion);
