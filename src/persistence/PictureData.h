#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

// A procedural picture (icons, badges, the boss portrait): a rounded tile of
// `background` carrying one of: a painted symbol, a model drawn on it (the
// bosses wear theirs), or a short glyph text in `color`. Referenced by name.
struct PictureData {
    // The flat white symbols the screens paint on a tile.
    enum class Symbol : int32_t {
        None,
        Grow,       // a fighter with an arrow up: starting bigger
        Pierce,     // an arrow through a ring
        Bolt,       // a lightning bolt: running faster
        ExtraAxe,   // an axe and a plus: one more throw
        Behind,     // throws ahead and behind
        Sides,      // throws ahead, left and right
        Fan,        // three throws fanning out ahead
        Heart,      // a heart with a plus: coming back
        Burst,      // throws all round
        Chain,      // two throws one after the other
        Wall,       // an arrow through a brick wall
        Coins,      // a stack of coins
        Shield,     // a shield
        Boot,       // a boot with speed lines
        Crosshair,  // a crosshair: reach
        Ammo,       // three rounds in a row: the projectile cap
    };

    std::string name;
    Color background = Color::white();
    Color color = Color::black();
    Symbol symbol = Symbol::None;
    std::string model;  // name in the model table, or empty
    std::string glyph;  // a few characters, or empty
};

inline constexpr std::array<std::string_view, 17> PictureSymbolNames = {
    "none",  "grow",  "pierce", "bolt",  "extra_axe", "behind", "sides",     "fan", "heart",
    "burst", "chain", "wall",   "coins", "shield",    "boot",   "crosshair", "ammo"};
