#pragma once

#include "platform/engine/Vector3.h"
#include "platform/ui/Tween.h"

// Tweens the object's local position (a widget's anchored position).
class TweenPosition : public Tween {
  public:
    Vector3 from, to;

  protected:
    void Apply(float factor) override;
};
