/*
 * Keeps named properties in one float map and one colour map, and works out blend factors and
 * depth writes from them: a stored value wins, otherwise the render queue decides.
 */
#include "platform/render/Material.h"

#include <cmath>

void Material::SetColor(const std::string& name, Color color) {
    // "_Color" goes to the field that color() reads, so both ways of setting it stay in step.
    if (name == "_Color")
        color_ = color;
    else
        colors_[name] = color;
}

Color Material::GetColor(const std::string& name) const {
    if (name == "_Color") return color_;
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::clear() : it->second;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

int Material::GetInt(const std::string& name, int fallback) const {
    auto it = floats_.find(name);
    // Rounds to the nearest integer, since truncation would turn a stored 2.9999 into 2.
    return it == floats_.end() ? fallback : static_cast<int>(std::lround(it->second));
}

bool Material::HasProperty(const std::string& name) const {
    return name == "_Color" || name == "_MainTex" || floats_.count(name) || colors_.count(name);
}

// Without explicit factors an opaque material replaces what is behind it and
// a transparent one blends by its alpha.
BlendMode Material::srcBlend() const {
    // Worked out on each call, so a later queue change alters the blending until SetBlend stores
    // factors.
    const BlendMode fallback = isTransparent() ? BlendMode::SrcAlpha : BlendMode::One;
    return static_cast<BlendMode>(GetInt("_SrcBlend", static_cast<int>(fallback)));
}
BlendMode Material::dstBlend() const {
    const BlendMode fallback = isTransparent() ? BlendMode::OneMinusSrcAlpha : BlendMode::Zero;
    return static_cast<BlendMode>(GetInt("_DstBlend", static_cast<int>(fallback)));
}
void Material::SetBlend(BlendMode src, BlendMode dst) {
    SetInt("_SrcBlend", static_cast<int>(src));
    SetInt("_DstBlend", static_cast<int>(dst));
}
bool Material::zWrite() const {
    return GetInt("_ZWrite", isTransparent() ? 0 : 1) != 0;
}
