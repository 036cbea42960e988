#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class Transform;

// Keeps the camera at a fixed offset from its target, easing after it.
class PlaceholderFollow : public Component {
  public:
    Ref<Transform> target;
    Vector3 offset{0, 17, -10};
    float sharpness = 6.0f;  // per second

    void LateUpdate() override;
};
