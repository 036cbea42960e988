#pragma once

#include "platform/physics/Collider.h"

// A capsule along the object's local y axis: `center` in local space,
// `height` end to end (at least twice the radius). The radius grows with the
// larger of the x and z scales, the height with the y scale.
class CapsuleCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);

  protected:
    void BuildWorldShape(WorldShape& out) const override;

  private:
    Vector3 center_{};
    float radius_ = 0.5f;
    float height_ = 2.0f;
};
