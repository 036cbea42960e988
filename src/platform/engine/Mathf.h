/*
 * Stateless float and int helpers for clamping, blending, wrapping and rounding, with angles in
 * degrees.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Scalar helpers with the clamping and degree conventions the game expects.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1e-6f;
    static constexpr float Infinity = INFINITY;

    // Needs lo <= hi, as std::clamp is undefined otherwise.
    static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
    static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Also works on a falling range: a = 10, b = 0, v = 7.5 gives 0.25. Equal ends would divide by
    // zero, so they give 0.
    static float InverseLerp(float a, float b, float v) {
        return a == b ? 0.0f : Clamp01((v - a) / (b - a));
    }
    // Lands exactly on the target without overshooting; a negative maxDelta moves away from it.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // fmod keeps the sign, leaving a value between -360 and 360, so one correction is enough:
        // from 350 to 10 gives -340, then 20.
        float d = std::fmod(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d <= -180.0f) d += 360.0f;
        return d;
    }
    // floor makes negative input wrap upwards: t = -1 with length 3 gives 2. A zero length gives
    // NaN.
    static float Repeat(float t, float length) { return t - std::floor(t / length) * length; }
    static float PingPong(float t, float length) {
        // One period is up and back: t = 5 with length 3 gives 3 - |5 - 3| = 1.
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = t * t * (3.0f - 2.0f * t);
        return from + (to - from) * t;
    }
    static bool Approximately(float a, float b) {
        // The tolerance is relative for magnitudes above 1 and a fixed 1e-6 below that.
        return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};
