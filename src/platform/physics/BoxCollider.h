#pragma once

#include "platform/physics/Collider.h"

// An oriented box: `center` and `size` in the object's local space, so the
// box turns and scales with the transform.
class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s);

  protected:
    void BuildWorldShape(WorldShape& out) const override;

  private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};
