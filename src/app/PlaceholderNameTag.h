#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Camera;
class Transform;

// Holds a widget over a point of the world (a fighter's head), through the
// camera; hides it while the point is behind the camera.
class PlaceholderNameTag : public Component {
  public:
    Ref<Transform> target;
    Ref<Camera> camera;
    float lift = 2.0f;  // world units above the target

    void LateUpdate() override;
};
