/*
 * Supplies the 3-component float vector used for positions, directions, scales and Euler angles,
 * passed by value throughout. The operators return new vectors, and the compound forms assign
 * through them, so both give the same result. The helpers below build on these operators and on
 * magnitude(), each handling its own near-zero lengths where it guards against them.
 */
#pragma once

#include <cmath>

// Left-handed, y up: x is right, z is forward, as the game's data assumes.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Compares components exactly, with no tolerance, so two results that differ by one rounding
    // step are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Lengths up to 1e-5 give the zero vector instead of a division by almost nothing, so the
    // result is not always of unit length.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(right(), up()) gives (0, 0, 1), which is
    // forward(), and swapping them gives back().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning the target itself ends the motion exactly there, without overshoot; the second
        // test keeps the division below from a zero length.
        if (m <= maxDelta || m < 1e-6f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
        // Dividing by the squared length lets the normal have any non-zero length: (1, 2, 0) on
        // normal (0, 2, 0) loses 4 / 4 of the normal and leaves (1, 0, 0).
        return v - normal * (Dot(v, normal) / normal.sqrMagnitude());
    }
    // Unsigned angle in degrees.
    static float Angle(Vector3 a, Vector3 b) {
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < 1e-12f) return 0;
        float c = Dot(a, b) / d;
        // Rounding can push the cosine of parallel vectors just past 1, where acos would return
        // NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * 57.29577951f;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
