/*
 * Awake records the resting position and each Update computes the offset from it, so the bobbing
 * never drifts. Both swings start at `phase` and then run at their own periods.
 */
#include "presentation/Hover.h"

#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderDevice.h"

namespace {

// One step along a swing of `seconds`, kept in [0, 1).
float Advance(float at, float dt, float seconds) {
    // A period of zero or less holds the swing still. Otherwise 0.9 with dt 0.32 and 1.6 seconds
    // gives 1.1, which wraps to 0.1.
    return seconds > 0 ? std::fmod(at + dt / seconds, 1.0f) : at;
}

float Swing(float at) {
    return std::sin(at * 2 * Mathf::PI);
}

}  // namespace

void Hover::Awake() {
    base_ = transform()->localPosition();
    bob_ = rock_ = phase;
    if (!RenderDevice::Current()) SetEnabled(false);
}

void Hover::Update() {
    const float dt = Time::deltaTime();
    bob_ = Advance(bob_, dt, bobSeconds);
    rock_ = Advance(rock_, dt, rockSeconds);
    transform()->SetLocalPosition(base_ + Vector3{0, bobHeight * Swing(bob_), 0});
    transform()->SetLocalEulerAngles({0, rockDegrees * Swing(rock_), 0});
}
