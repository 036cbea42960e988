#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class TweenAlpha;
class TweenScale;

// Each time the popup's object is switched on, its panel pops in from 0.8
// with a small overshoot and the dim behind it fades in. Both run on real
// time, since popups open while the game is paused.
class PopupOpenMotion : public Component {
  public:
    Ref<TweenScale> zoom;
    Ref<TweenAlpha> dim;

    void OnEnable() override;
};
