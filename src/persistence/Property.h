#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The four upgradable properties of Zombie City; also the index into
// `listProperty` and into the save's `updateProperty`.
enum class Property : int32_t {
    ShieldTime = 0,
    MoveSpeed = 1,
    AttackRange = 2,
    BulletCap = 3,
};

inline constexpr std::array<std::string_view, 4> PropertyNames = {"ShieldTime", "MoveSpeed",
                                                                  "AttackRange", "BulletCap"};
