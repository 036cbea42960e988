#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Image;

// A hit-point bar: `img_HPCore` is a filled image.
class Card_HP : public Component {
  public:
    Ref<Image> img_HPCore;

    // `fraction` of the bar filled, clamped to [0, 1].
    void Reload(float fraction);
};
