/*
 * Builds, blends and measures rotations held as unit quaternions, taking and returning angles in
 * degrees. Euler and eulerAngles share one axis order and must change together. RotateTowards
 * relies on Angle for the distance and on Slerp for the step, and both treat q and -q as the same
 * rotation.
 */
#include "platform/engine/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Most rotations are a turn about the vertical alone.
    if (xDeg == 0 && zDeg == 0) return AngleAxis(yDeg, Vector3::up());
    Quaternion qx = AngleAxis(xDeg, Vector3::right());
    Quaternion qy = AngleAxis(yDeg, Vector3::up());
    Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    // Read from right to left: z turns first, then x, then y.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about y gives y = w = 0.7071.
    float h = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-10f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // Looking straight along `up`: any right vector will do.
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward(), f);
    }
    // The cross product's length is the sine of the angle between up and f, so it needs scaling to
    // 1.
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by s, four times the component it solves for first. Picking a large
    // component keeps s at 2 or more. Facing (0, 0, -1) with up (0, 1, 0) gives trace -1, takes
    // the m11 branch with s = 4 and yields y = 1, the rest 0.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to carry a direction; dividing would blow up or give NaN.
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal inputs make sin(theta) approach zero, so blend linearly and restore unit
    // length.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can push the dot of unit quaternions past 1, where acos gives NaN.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle, hence the doubling. Rotations under about 0.16
    // degrees apart read as 0, so RotateTowards snaps to its target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDeg) {
    float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    // With 90 degrees to go and maxDeg 30, t is 1/3. A negative maxDeg is clamped by Slerp and
    // stays at from.
    return Slerp(from, to, std::min(1.0f, maxDeg / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of y * x * z: pitch from the forward's height, then yaw and roll.
    float sinX = 2 * (w * x - y * z);
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about 0.8 degrees of straight up or down, yaw and roll turn about the same line. Roll
    // is set to 0 and yaw carries both.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    // Angles arrive within -180 to 180, so one added turn is enough: -10 becomes 350.
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}
