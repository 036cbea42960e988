#pragma once

#include "platform/physics/Collider.h"

// A sphere: `center` in local space; the radius grows with the largest axis
// of the object's scale.
class SphereCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    float radius() const { return radius_; }
    void SetRadius(float r);

  protected:
    void BuildWorldShape(WorldShape& out) const override;

  private:
    Vector3 center_{};
    float radius_ = 0.5f;
};
