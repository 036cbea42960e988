#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The abilities a fighter can hold; stored as an int32 wherever the game
// keeps one (`ability_Cur`, `ability_Type`).
enum class Ability : int32_t {
    None = 0,
    StartBigger = 1,
    Piercing = 2,
    Explosive = 3,
    MoveFaster = 4,
    BulletPlus = 5,
    AttackBehind = 6,
    CrossAttack = 7,
    TripleArrow = 8,
    Revive = 9,
    DiagonalAttack = 10,
    NailTrap = 11,
    BladeCircle = 12,
    Continuous = 13,
    WallBreak = 14,
    ChasingWeapon = 15,
    GrowingBullet = 16,
    GoldMiner = 17,
};

// Value names indexed by value: the names analytics sends and content uses.
inline constexpr std::array<std::string_view, 18> AbilityNames = {
    "None",         "StartBigger", "Piercing",    "Explosive",     "MoveFaster",     "BulletPlus",
    "AttackBehind", "CrossAttack", "TripleArrow", "Revive",        "DiagonalAttack", "NailTrap",
    "BladeCircle",  "Continuous",  "WallBreak",   "ChasingWeapon", "GrowingBullet",  "GoldMiner",
};
