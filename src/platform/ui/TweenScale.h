#pragma once

#include "platform/engine/Vector3.h"
#include "platform/ui/Tween.h"

// Tweens the object's local scale.
class TweenScale : public Tween {
  public:
    Vector3 from{1, 1, 1}, to{1, 1, 1};

  protected:
    void Apply(float factor) override;
};
