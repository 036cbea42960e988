#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class Animator;

// A bystander of the placeholder scene: jogs round a circle for a while,
// then stops to throw, dance or cheer, and jogs on.
class PlaceholderWanderer : public Component {
  public:
    Vector3 centre;
    float radius = 3.0f;
    float speed = 3.0f;
    Ref<Animator> animator;

    void Start() override;

  private:
    Sequence Wander();
    float angle_ = 0;
};
