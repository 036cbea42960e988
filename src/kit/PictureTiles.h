#pragma once

#include <memory>

#include "platform/engine/Color.h"

class IconCanvas;
struct PictureData;
struct Sprite;

// The content pictures painted in the kit's look: a raised rounded tile in
// the picture's colour, with its symbol on it in flat white (a heart or
// coins in their own colours) under a dark rim. Painted once per picture on
// first use, `kSize` pixels square (sharp up to the ability offer's 240
// canvas units) and shared.
struct PictureTiles {
    static constexpr int kSize = 192;

    // The tile with its symbol; null for a picture without one.
    static std::shared_ptr<Sprite> Get(const PictureData& picture);
    // The bare tile, filling the canvas.
    static void PaintTile(IconCanvas& canvas, Color background);
};
