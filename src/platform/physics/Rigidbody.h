#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

class PhysicsWorld;

// A body that the physics step moves by its velocity (world units per
// second), once per fixed step. There is no gravity and no collision
// response: the game sets velocities and learns of contacts through the
// triggers of the colliders on this object and its children. A kinematic
// body is not moved.
class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value) { isKinematic_ = value; }

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class PhysicsWorld;

    Vector3 velocity_{};
    bool isKinematic_ = false;
    PhysicsWorld* world_ = nullptr;
    int32_t index_ = -1;          // slot in the world while registered
    Vector3 stepDisplacement_{};  // world motion of the last step
    uint64_t stepStamp_ = 0;      // the step that moved it
};
