#pragma once

#include <cstdint>

// Zombie City's "Day Z": the zombie_level shown as "Z" and played once a day.
inline constexpr int32_t DayZ_Level = 364;

// Days per city when no content says otherwise, and where no GameManager
// is up to ask.
inline constexpr int32_t MAX_DAY_Default = 5;
