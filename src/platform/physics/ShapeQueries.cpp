/*
 * Answers touch and ray questions about capsules and oriented boxes. Overlap picks a pair test by
 * kind: capsules compare the squared distance from their core segment with their radii, while two
 * boxes look for a separating axis. OverlapSwept reduces motion to Overlap, with one stretched
 * capsule for a sphere and samples along the path for other shapes. Raycast solves for the entry
 * point and fills the hit on success. Touching counts as overlap, and no state is kept between
 * calls.
 */
#include "platform/physics/ShapeQueries.h"

#include <cmath>
#include <limits>

namespace {

float Component(Vector3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

bool CapsuleCapsule(const WorldShape& a, const WorldShape& b) {
    float r = a.radius + b.radius;
    return ShapeQueries::SegmentSegmentDistanceSq(a.a, a.b, b.a, b.b) <= r * r;
}

// The distance is zero once the core segment enters the box, so a capsule deep inside still
// counts.
bool CapsuleBox(const WorldShape& c, const WorldShape& box) {
    return ShapeQueries::SegmentBoxDistanceSq(c.a, c.b, box) <= c.radius * c.radius;
}

// Separating-axis test of two oriented boxes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    float R[3][3], AbsR[3][3];
    // Near-parallel edges have a cross product close to zero, where rounding alone could look like
    // a gap; this margin keeps such an axis from separating boxes that overlap.
    const float eps = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + eps;
        }
    Vector3 d = b.center - a.center;
    // R holds b's axes in a's frame, so the offset is moved there too. The sums below need unit,
    // perpendicular axes.
    float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]),
                  Vector3::Dot(d, a.axis[2])};
    float ea[3] = {a.half.x, a.half.y, a.half.z};
    float eb[3] = {b.half.x, b.half.y, b.half.z};
    // Face axes of a. Aligned boxes with half sizes of 1 and centres 2.5 apart on x give 2.5 > 1 +
    // 1, a gap, so the test ends there.
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    // Cross products of an axis of a with an axis of b find edge-to-edge gaps that no face axis
    // shows. A box has no extent along the cross product from the axis that formed it, so just its
    // other two half sizes enter the radius.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            float dist = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
            if (dist > ra + rb) return false;
        }
    }
    return true;
}

// With d of unit length, the hit solves t*t + 2*b*t + cc = 0. From x = -5 towards a unit sphere at
// 0: b = -5, cc = 24, disc = 1, t = 5 - 1 = 4. An origin inside gives a negative t and returns
// false, with t already overwritten.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, d);
    float cc = Vector3::Dot(m, m) - r * r;
    if (cc > 0 && b > 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

}  // namespace

Vector3 ShapeQueries::ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A segment shorter than 1e-6 is treated as a point, which avoids dividing by a length near
    // zero.
    if (len2 < 1e-12f) return a;
    float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Clamps the offset along each box axis to the half size, so a point inside comes back as itself.
// Half sizes must not be negative, or std::clamp gets crossed bounds.
Vector3 ShapeQueries::ClosestPointOnBox(const WorldShape& box, Vector3 p) {
    Vector3 d = p - box.center;
    Vector3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        float e = Component(box.half, i);
        q += box.axis[i] * std::clamp(Vector3::Dot(d, box.axis[i]), -e, e);
    }
    return q;
}

// Takes the best s for the infinite lines, clamps it and derives t from it. When t leaves [0, 1]
// it is pinned to that end and s is solved again for the pinned point. Segments of almost no
// length are handled as points first, since a and e are divisors.
float ShapeQueries::SegmentSegmentDistanceSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    const float eps = 1e-12f;
    float s = 0, t = 0;
    if (a <= eps && e <= eps) return r.sqrMagnitude();
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel lines have no single best s, so 0 is taken and t corrects it. For
            // (0,0,0)-(2,0,0) and (3,1,0)-(5,1,0), t = -6 / 4 is pinned to 0, s becomes 1, and the
            // squared distance is 2.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

float ShapeQueries::SegmentBoxDistanceSq(Vector3 a, Vector3 b, const WorldShape& box) {
    auto distSq = [&](float t) {
        Vector3 p = a + (b - a) * t;
        return (p - ClosestPointOnBox(box, p)).sqrMagnitude();
    };
    if ((b - a).sqrMagnitude() < 1e-12f) return distSq(0);
    // The distance to a convex set is convex along a line: a golden-section
    // search finds its minimum.
    const float g = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = distSq(x1), f2 = distSq(x2);
    // A round keeps 0.618 of the interval and reuses one probe, so it costs one new distance; 28
    // rounds leave about 1.4e-6 of the segment. A probe at zero already lies in the box, and
    // nothing can be smaller.
    for (int i = 0; i < 28 && f1 > 0 && f2 > 0; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = distSq(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = distSq(x2);
        }
    }
    // The search closes in on the ends without sampling them, so both are added for a minimum at t
    // = 0 or 1.
    return std::min({f1, f2, distSq(0), distSq(1)});
}

bool ShapeQueries::Overlap(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    if (a.kind == K::Capsule && b.kind == K::Capsule) return CapsuleCapsule(a, b);
    // CapsuleBox takes the capsule first, hence the swapped arguments in the next case.
    if (a.kind == K::Capsule) return CapsuleBox(a, b);
    if (b.kind == K::Capsule) return CapsuleBox(b, a);
    return BoxBox(a, b);
}

bool ShapeQueries::OverlapSwept(const WorldShape& a, Vector3 sweep, const WorldShape& b) {
    float travel = sweep.magnitude();
    if (travel < 1e-6f) return Overlap(a, b);
    // A moving sphere sweeps out a capsule: exact.
    if (a.isSphere()) return Overlap(WorldShape::Capsule(a.a - sweep, a.a, a.radius), b);
    // Otherwise sample the step finely enough that neither shape can be
    // crossed between two samples.
    auto feature = [](const WorldShape& s) {
        if (s.kind == WorldShape::Kind::Capsule) return s.radius;
        return std::min({s.half.x, s.half.y, s.half.z});
    };
    // Half the smaller feature per sample: with features of 0.5 and a travel of 1, the step is
    // 0.25 and n is 4, giving five poses. The floor of 1e-3 and the cap of 64 bound the work.
    float step = std::max(0.5f * std::min(feature(a), feature(b)), 1e-3f);
    int n = std::clamp(static_cast<int>(std::ceil(travel / step)), 1, 64);
    for (int i = 0; i <= n; ++i) {
        // The given pose is the end of the motion, so back runs from 1 (the start) down to 0.
        float back = 1.0f - float(i) / float(n);
        if (Overlap(a.Translated(sweep * -back), b)) return true;
    }
    return false;
}

// Clips the ray to the slab between the two planes of each axis and keeps the shared interval.
// tmin starts at 0, so a ray that begins inside the box hits.
bool ShapeQueries::RayHitsAabb(const Aabb& box, Vector3 o, Vector3 d, float maxDistance) {
    float tmin = 0, tmax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float oi = Component(o, i), di = Component(d, i);
        float lo = Component(box.min, i), hi = Component(box.max, i);
        // Parallel to this slab: no division is possible, and the origin alone decides.
        if (std::fabs(di) < 1e-12f) {
            if (oi < lo || oi > hi) return false;
            continue;
        }
        float t1 = (lo - oi) / di, t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}

bool ShapeQueries::Raycast(const WorldShape& s, Vector3 o, Vector3 d, float maxDistance,
                           RayHit& hit) {
    const float inf = std::numeric_limits<float>::infinity();
    if (s.kind == WorldShape::Kind::Box) {
        Vector3 rel = o - s.center;
        // Unlike in RayHitsAabb, tmin starts at minus infinity, so an origin inside leaves it
        // negative and is rejected below.
        float tmin = -inf, tmax = inf;
        int axis = -1;
        float sign = 1;
        for (int i = 0; i < 3; ++i) {
            float e = Component(s.half, i);
            float oi = Vector3::Dot(rel, s.axis[i]), di = Vector3::Dot(d, s.axis[i]);
            if (std::fabs(di) < 1e-12f) {
                if (oi < -e || oi > e) return false;
                continue;
            }
            float t1 = (-e - oi) / di, t2 = (e - oi) / di;
            // The ray enters by the low face when it runs along the axis, and by the high face
            // otherwise. From -3 along +x into a half size of 1, t1 = 2 and t2 = 4: distance 2,
            // normal -x.
            float entrySign = -1;
            if (t1 > t2) {
                std::swap(t1, t2);
                entrySign = 1;
            }
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
                sign = entrySign;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        if (axis < 0 || tmin < 0 || tmin > maxDistance) return false;
        hit.distance = tmin;
        hit.normal = s.axis[axis] * sign;
        return true;
    }
    // Tested first, because a ray starting inside near one end could still enter the sphere at the
    // other end and report a hit there.
    if ((o - ClosestPointOnSegment(o, s.a, s.b)).sqrMagnitude() < s.radius * s.radius) return false;
    float best = inf;
    float t;
    // A capsule is two end spheres joined by a cylinder; the nearest entry among the three is the
    // hit.
    if (RaySphere(o, d, s.a, s.radius, t)) best = std::min(best, t);
    if (RaySphere(o, d, s.b, s.radius, t)) best = std::min(best, t);
    Vector3 axis = s.b - s.a;
    float len = axis.magnitude();
    if (len > 1e-6f) {
        Vector3 u = axis / len;
        Vector3 m = o - s.a;
        float md = Vector3::Dot(m, u), nd = Vector3::Dot(d, u);
        // Removing the part along the axis leaves a circle test in the plane across it. A near
        // zero means the ray runs parallel to the axis and can enter only through an end sphere.
        Vector3 mp = m - u * md, np = d - u * nd;
        float A = np.sqrMagnitude(), B = 2 * Vector3::Dot(mp, np),
              C = mp.sqrMagnitude() - s.radius * s.radius;
        float disc = B * B - 4 * A * C;
        if (A > 1e-12f && disc >= 0) {
            float tc = (-B - std::sqrt(disc)) / (2 * A);
            // A side hit counts only between the two ends; beyond them the surface belongs to the
            // spheres.
            float along = md + tc * nd;
            if (tc >= 0 && along >= 0 && along <= len) best = std::min(best, tc);
        }
    }
    if (best > maxDistance) return false;
    Vector3 p = o + d * best;
    hit.distance = best;
    hit.normal = (p - ClosestPointOnSegment(p, s.a, s.b)).normalized();
    return true;
}
