#pragma once

#include <cstdint>

// A small seeded generator (xoshiro128**): the same seed always gives the
// same sequence on every machine. Integer ranges exclude the maximum, float
// ranges include it.
class Rng {
  public:
    explicit Rng(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // In [min, max); returns min when max <= min.
    int Range(int min, int max);
    // In [min, max].
    float Range(float min, float max);
    // In [0, 1].
    float value() { return Range(0.0f, 1.0f); }

  private:
    uint32_t s_[4];
};
