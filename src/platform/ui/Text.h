#pragma once

#include <string>

#include "platform/engine/Vector2.h"
#include "platform/ui/Graphic.h"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A UTF-8 label wrapped to its rectangle's width and aligned in it. Font
// size is in canvas units. Labels do not catch the pointer by default.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // A rim drawn around each glyph so the text reads over any background;
    // width in canvas units, 0 draws none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 0.85f};
    // Thickens the strokes (the UI font has one weight).
    bool bold = false;

    // Width and height of the text on one line, in canvas units.
    Vector2 preferredSize() const;
};
