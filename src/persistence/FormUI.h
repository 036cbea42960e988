#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The forms of the game; each form lives in the scene of the same name.
// Kept here because the map records name the form they return to.
enum class FormUI : int32_t {
    None = 0,
    FormMainMenu = 1,
    FormGamePlay_0 = 2,
    FormZombieCity = 3,
    FormTutorial = 4,
    FormGamePlay_1 = 5,
    FormGamePlay_2 = 6,
};

// Value names indexed by value; a form's name is also its scene's name.
inline constexpr std::array<std::string_view, 7> FormUINames = {
    "None",         "FormMainMenu",   "FormGamePlay_0", "FormZombieCity",
    "FormTutorial", "FormGamePlay_1", "FormGamePlay_2"};
