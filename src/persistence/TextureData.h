#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

// A procedural texture: a two-colour pattern repeated `tiling` times across
// the surface. Referenced by name from skins.
struct TextureData {
    enum class Pattern : int32_t { Stripes, Dots, Checker, Zigzag, Noise };

    std::string name;
    Pattern pattern = Pattern::Stripes;
    Color colorA = Color::white();
    Color colorB = Color::black();
    float tiling = 4;  // repeats per texture side [Limit: > 0]
};

inline constexpr std::array<std::string_view, 5> TexturePatternNames = {
    "stripes", "dots", "checker", "zigzag", "noise"};
