#pragma once

#include <string>

class GameObject;
class Image;

// The content pictures of the screens (map icons, ability and upgrade
// icons, the boss portrait): a painted tile, or a rounded tile in the
// picture's colour with its glyph on top.
struct EndGamePicture {
    // A picture widget of `size` canvas units under `parent`, with its glyph text.
    static Image* Create(GameObject* parent, const std::string& name, float size, float x, float y);
    // Paints `image` (and its glyph text) as the named picture; an unknown
    // name shows a grey tile without a glyph.
    static void Show(Image* image, const std::string& picture);
};
