/*
 * Eases the transform towards the target plus the offset, and stays put without a target.
 */
#include "app/PlaceholderFollow.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void PlaceholderFollow::LateUpdate() {
    if (!target) return;
    Vector3 wanted = target->position() + offset;
    // At sharpness 6 a frame of 0.1 s covers 60% of the gap; the cap prevents overshoot on long
    // frames.
    float t = std::min(1.0f, sharpness * Time::deltaTime());
    transform()->SetPosition(Vector3::Lerp(transform()->position(), wanted, t));
}
