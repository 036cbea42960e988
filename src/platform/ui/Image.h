#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

// A sprite (or, without one, a plain colour) stretched over the rectangle.
// A filled image shows only `fillAmount` of itself, from the left (or the
// bottom); `cornerRadius` rounds a plain colour's corners.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;    // [0, 1]
    float cornerRadius = 0.0f;  // canvas units
};
