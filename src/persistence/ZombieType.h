#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The kind of a zombie fighter; `None` for every other fighter.
enum class ZombieType : int32_t {
    None = 0,
    Zombie = 1,
    Zombie_Hat = 2,
    Dog = 3,
    Boss = 4,
};

inline constexpr std::array<std::string_view, 5> ZombieTypeNames = {"None", "Zombie", "Zombie_Hat",
                                                                    "Dog", "Boss"};
