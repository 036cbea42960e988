#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine/Vector3.h"

// Axis-aligned box in world units.
struct Aabb {
    Vector3 min, max;

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    Aabb Union(const Aabb& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
    }
    Aabb Translated(Vector3 d) const { return {min + d, max + d}; }
    Aabb Expanded(float margin) const {
        Vector3 m{margin, margin, margin};
        return {min - m, max + m};
    }
};

// A collider's volume in world space, in world units. Spheres are capsules
// whose two ends coincide; boxes are oriented.
struct WorldShape {
    enum class Kind : uint8_t { Capsule, Box };
    Kind kind = Kind::Capsule;
    // Capsule: the core segment a-b and the radius around it.
    Vector3 a, b;
    float radius = 0;
    // Box: the centre, three unit axes and the half extents along them.
    Vector3 center;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;

    static WorldShape Sphere(Vector3 c, float r) { return Capsule(c, c, r); }
    static WorldShape Capsule(Vector3 a, Vector3 b, float r) {
        WorldShape s;
        s.kind = Kind::Capsule;
        s.a = a;
        s.b = b;
        s.radius = r;
        s.center = (a + b) * 0.5f;
        return s;
    }

    bool isSphere() const { return kind == Kind::Capsule && a == b; }

    Aabb bounds() const {
        if (kind == Kind::Capsule) {
            Vector3 r{radius, radius, radius};
            Aabb box{a, a};
            box = box.Union({b, b});
            return {box.min - r, box.max + r};
        }
        Vector3 e;
        for (int i = 0; i < 3; ++i) {
            Vector3 w = axis[i] * (i == 0 ? half.x : i == 1 ? half.y : half.z);
            e += {std::fabs(w.x), std::fabs(w.y), std::fabs(w.z)};
        }
        return {center - e, center + e};
    }

    WorldShape Translated(Vector3 d) const {
        WorldShape s = *this;
        s.a += d;
        s.b += d;
        s.center += d;
        return s;
    }
};
