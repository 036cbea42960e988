#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The kind of a character skin; decides its shop tab.
enum class CharSkin_Type : int32_t {
    None = 0,
    Hat = 1,
    Pants = 2,
    Shield = 3,
    Set = 4,
};

inline constexpr std::array<std::string_view, 5> CharSkin_TypeNames = {"None", "Hat", "Pants",
                                                                       "Shield", "Set"};
