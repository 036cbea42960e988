/*
 * Ties each bonus kind to its text: the array is indexed by the enum's value, so both must keep
 * one order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The bonus kind a character skin gives.
enum class Property_CharSkin : int32_t {
    None = 0,
    Move_Speed = 1,
    Range = 2,
    Gold = 3,
};

inline constexpr std::array<std::string_view, 4> Property_CharSkinNames = {"None", "Move_Speed",
                                                                           "Range", "Gold"};
