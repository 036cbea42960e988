#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

// An upright capsule that moves only through Move, sliding along solid
// colliders on the ground plane. A gap narrower than the capsule between two
// boxes of one orientation counts as wall, so that a row of them is slid
// along as one. It is also a solid collider: triggers report it and other
// controllers are blocked by it. `center` is in local
// space; the radius grows with the larger of the x and z scales, the height
// (end to end, at least twice the radius) with the y scale.
//
// Solids whose top lies no higher than `stepOffset` above the capsule's
// bottom are stepped onto instead of blocking (the ground under the feet,
// curbs); there is no gravity: the caller's vertical motion is applied as
// given, stopping on such a surface.
class CharacterController : public Collider {
  public:
    enum CollisionFlags : uint8_t { None = 0, Sides = 1, Below = 4 };

    // Moves by `delta` world units; returns what it touched on the way.
    CollisionFlags Move(Vector3 delta);

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float s) { stepOffset_ = s; }

    // The last Move ended standing on a solid surface.
    bool isGrounded() const { return isGrounded_; }
    CollisionFlags collisionFlags() const { return flags_; }

  protected:
    void BuildWorldShape(WorldShape& out) const override;

  private:
    Vector3 center_{};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    bool isGrounded_ = false;
    CollisionFlags flags_ = None;
    std::vector<WorldShape> solids_;
};
