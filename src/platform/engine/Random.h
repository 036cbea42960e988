#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class Rng;

// The engine's one shared generator. Seed it for repeatable tests and runs.
struct Random {
    static void InitState(uint64_t seed);
    // In [min, max).
    static int Range(int min, int max);
    // In [min, max].
    static float Range(float min, float max);
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // Uniform shuffle in place.
    static void Shuffle(std::vector<int>& list);
    static Rng& generator();
};
