#pragma once

#include <memory>

#include "platform/engine/Vector2.h"
#include "platform/render/Rect.h"

class Texture2D;

// A region of a texture drawn by UI images. `rect` is in texture pixels,
// `pivot` in fractions of the rect.
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // Null when `texture` is null.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot, float pixelsPerUnit = 100);
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);
};
