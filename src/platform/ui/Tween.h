#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Easing.h"
#include "platform/ui/UIEvent.h"

// Moves a value from `from` to `to` over `duration` seconds after `delay`,
// forward or backward, on game time unless `ignoreTimeScale`. The factor
// runs from 0 (from) to 1 (to); at either end the tween stops and reports
// `onFinished`. Disabling the component pauses it where it stands; enabling
// it again goes on from there.
class Tween : public Component {
  public:
    float duration = 1.0f;  // seconds; 0 jumps to the end
    float delay = 0.0f;     // seconds before each play starts moving
    bool ignoreTimeScale = false;
    Ease ease = Ease::Linear;  // shapes the value; the factor itself stays linear
    UIEvent<> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction (0 forward, 1 backward), applied at once.
    void ResetToBeginning();
    // From the start, forward.
    void PlayAToZ();
    // From the end, backward.
    void PlayZToA();
    // Ends a play in progress at once at the end it was heading for (1
    // forward, 0 backward) and reports `onFinished`; a tween at rest stays.
    void Finish();

    float tweenFactor() const { return factor_; }
    // Sets and applies the factor (clamped to [0, 1]) without playing.
    void Sample(float factor);
    bool isPlaying() const { return playing_; }
    // +1 forward, -1 backward.
    int direction() const { return direction_; }

    void Update() override;

  protected:
    virtual void Apply(float factor) = 0;

  private:
    float factor_ = 0;
    int direction_ = 1;
    float delayLeft_ = 0;
    bool playing_ = false;
};
