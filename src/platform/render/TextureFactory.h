#pragma once

#include <memory>

#include "platform/engine/Color.h"

class Texture2D;

// Procedural pictures for toy-like surfaces and UI shapes. Sizes in pixels.
struct TextureFactory {
    static std::shared_ptr<Texture2D> Solid(Color color, int size = 4);
    // `count` stripes of each colour across the width (or up the height).
    static std::shared_ptr<Texture2D> Stripes(Color a, Color b, int count, bool vertical = true,
                                              int size = 64);
    static std::shared_ptr<Texture2D> Checks(Color a, Color b, int count, int size = 64);
    // A `count` x `count` grid of round dots on a background.
    static std::shared_ptr<Texture2D> Dots(Color background, Color dot, int count, int size = 64);
    // A facade tile: one window on a wall colour; tile it once per storey.
    static std::shared_ptr<Texture2D> Window(Color wall, Color glass, int size = 32);
    // A white rounded rectangle on transparent, for buttons and panels.
    static std::shared_ptr<Texture2D> RoundedRect(int width, int height, int radius);
};
