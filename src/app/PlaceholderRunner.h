#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

class Animator;

// The player of the placeholder scene: runs while the pointer is held and
// faces the drag direction (the drag laid flat on the ground), stands idle
// otherwise. A press that starts on a widget does not steer.
class PlaceholderRunner : public Component {
  public:
    float speed = 4.5f;   // world units per second
    float limit = 40.0f;  // stays within this distance of the origin on x and z
    Ref<Animator> animator;
    bool dancing = false;

    void Update() override;

  private:
    bool steering_ = false;
    Vector2 centre_;
};
