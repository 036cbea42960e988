#pragma once

#include "platform/ui/Tween.h"

// Tweens the alpha of the object's CanvasGroup, or, without one, of the
// graphics on the object itself.
class TweenAlpha : public Tween {
  public:
    float from = 1, to = 1;

    float value() const { return from + (to - from) * Eased(ease, tweenFactor()); }

  protected:
    void Apply(float factor) override;
};
