#pragma once

#include <cstdint>

// The values of GameSave::idMode. The modes 0 to 2 also index GameSave::gameMode.
namespace GameModeId {
inline constexpr int32_t Tutorial = -1;
inline constexpr int32_t Unused = 0;  // "Videra RE": it keeps a record but is never played
inline constexpr int32_t Survival = 1;
inline constexpr int32_t ZombieCity = 2;
}  // namespace GameModeId
