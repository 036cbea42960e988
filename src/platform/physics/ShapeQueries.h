#pragma once

#include "platform/physics/PhysicsShape.h"

// Exact overlap and ray tests between world shapes. Distances in world units;
// ray directions must be unit length.
struct ShapeQueries {
    static bool Overlap(const WorldShape& a, const WorldShape& b);
    // Whether `a`, moving by `sweep` over a step to end at its given pose,
    // touched `b` at any moment of that step.
    static bool OverlapSwept(const WorldShape& a, Vector3 sweep, const WorldShape& b);

    struct RayHit {
        float distance = 0;
        Vector3 normal;
    };
    // The first entry of the ray into the shape within `maxDistance`; a ray
    // that starts inside the shape hits nothing.
    static bool Raycast(const WorldShape& s, Vector3 origin, Vector3 dir, float maxDistance,
                        RayHit& hit);
    static bool RayHitsAabb(const Aabb& box, Vector3 origin, Vector3 dir, float maxDistance);

    static Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);
    static Vector3 ClosestPointOnBox(const WorldShape& box, Vector3 p);
    // Squared distance between segments p1-q1 and p2-q2.
    static float SegmentSegmentDistanceSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
    static float SegmentBoxDistanceSq(Vector3 a, Vector3 b, const WorldShape& box);
};
