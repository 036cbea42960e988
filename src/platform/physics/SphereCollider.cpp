/*
 * Turns the local centre and radius into a world sphere, and calls ShapeChanged after either is
 * set.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

void SphereCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void SphereCollider::BuildWorldShape(WorldShape& out) const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    // Absolute values make mirrored axes count by size: (-2, 1, 1) gives 2.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    out = WorldShape::Sphere(t->TransformPoint(center_), radius_ * scale);
}
