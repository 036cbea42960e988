#pragma once

#include <string>

#include "platform/engine/Color.h"

// A procedural picture (icons, badges, the boss portrait): a rounded tile of
// `background`, with an optional model drawn on it and an optional short
// glyph text in `color` on top. Referenced by name.
struct PictureData {
    std::string name;
    Color background = Color::white();
    Color color = Color::black();
    std::string model;  // name in the model table, or empty
    std::string glyph;  // a few characters, or empty
};
