#pragma once

#include <cstdint>

// A fighter's coarse state.
enum class Char_State : int32_t { None = 0, OutGame = 1, Free = 2, Attack = 3, Dead = 4 };
