/*
 * Stores the box in local space, announces each change through ShapeChanged, and derives the
 * oriented world box from the transform on request.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/engine/Transform.h"

void BoxCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
    size_ = s;
    ShapeChanged();
}

void BoxCollider::BuildWorldShape(WorldShape& out) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Quaternion r = t->rotation();
    out.kind = WorldShape::Kind::Box;
    out.center = t->TransformPoint(center_);
    // The axes come from the rotation alone, so scale enters only the half extents and the center.
    out.axis[0] = r * Vector3::right();
    out.axis[1] = r * Vector3::up();
    out.axis[2] = r * Vector3::forward();
    // Half extents stay positive under mirroring: size 2 at scale -3 gives 3.
    out.half = {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                std::fabs(size_.z * scale.z) * 0.5f};
}
