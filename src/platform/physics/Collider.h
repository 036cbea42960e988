#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsShape.h"

class PhysicsWorld;
class Rigidbody;

// Base of every collider. A collider takes part in physics while it is
// enabled and its object is active; it reads its tag and layer from its
// object and its world shape from the object's transform, scale included.
//
// A trigger reports contacts (OnTriggerEnter/OnTriggerExit on the components
// of both objects) and blocks nothing; a solid collider blocks character
// controllers and shows up in ray casts. Pairs of two solid colliders report
// nothing. Without a PhysicsWorld in the engine a collider is inert.
class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    int layer() const;

    // The volume at the transform's current pose.
    WorldShape worldShape() const;
    Aabb bounds() const { return worldShape().bounds(); }
    // The enabled Rigidbody on this object or the nearest parent, or null.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    virtual void BuildWorldShape(WorldShape& out) const = 0;
    // Called by subclasses whenever a local shape parameter changes.
    void ShapeChanged() { ++shapeVersion_; }

  private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    uint32_t shapeVersion_ = 1;
    PhysicsWorld* world_ = nullptr;
    int32_t proxy_ = -1;  // slot in the world while registered
};
