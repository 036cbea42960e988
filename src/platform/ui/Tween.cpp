/*
 * Steps a linear factor toward the end it is heading for and passes its eased value to Apply: Play
 * only sets the state, and Update spends the delay, then moves the factor through Sample.
 */
#include "platform/ui/Tween.h"

#include <algorithm>

#include "platform/engine/Time.h"

void Tween::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    delayLeft_ = delay;
    playing_ = true;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    Sample(direction_ > 0 ? 0.0f : 1.0f);
}

void Tween::PlayAToZ() {
    // Set first because ResetToBeginning picks its end from it.
    direction_ = 1;
    ResetToBeginning();
    PlayForward();
}

void Tween::PlayZToA() {
    direction_ = -1;
    ResetToBeginning();
    PlayReverse();
}

void Tween::Finish() {
    if (!playing_) return;
    delayLeft_ = 0;
    Sample(direction_ > 0 ? 1.0f : 0.0f);
    playing_ = false;
    onFinished.Invoke();
}

void Tween::Sample(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    Apply(Eased(ease, factor_));
}

void Tween::Update() {
    if (!playing_) return;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the frame past the delay already moves the value.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    float step = duration > 0 ? dt / duration : 1.0f;
    Sample(factor_ + step * direction_);
    if ((direction_ > 0 && factor_ >= 1) || (direction_ < 0 && factor_ <= 0)) {
        // Cleared before the handlers run, so that one of them can start a new play.
        playing_ = false;
        onFinished.Invoke();
    }
}
