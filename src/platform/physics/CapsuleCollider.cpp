/*
 * Builds the world capsule from the local centre, radius and height; each setter bumps the shape
 * version so that a cached shape is rebuilt.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

void CapsuleCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::BuildWorldShape(WorldShape& out) const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
    // At unit scale, height 2 and radius 0.5 leave a half core of 0.5; a height below twice the
    // radius clamps to 0, giving a sphere.
    float halfCore = std::max(0.0f, height_ * std::fabs(s.y) * 0.5f - r);
    Vector3 c = t->TransformPoint(center_);
    Vector3 up = t->rotation() * Vector3::up();
    out = WorldShape::Capsule(c - up * halfCore, c + up * halfCore, r);
}
