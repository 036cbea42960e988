#pragma once

#include <memory>
#include <string_view>

class Texture2D;

// The pictures of content textures (skins, weapon skins), painted from their
// pattern once per name and shared. Painting uses no engine random draw, so
// dressing a fighter never changes a seeded run.
struct SkinTextures {
    // Null for an empty name; null (logged once) for an unknown one.
    static std::shared_ptr<Texture2D> Get(std::string_view name);
};
