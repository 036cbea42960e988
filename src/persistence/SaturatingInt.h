#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Arithmetic on the save's 32-bit counters that stops at the limits instead
// of overflowing: a counter at 2147483647 stays there.
struct SaturatingInt {
    static int32_t Clamp(int64_t value) {
        return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                           std::numeric_limits<int32_t>::max()));
    }
    static int32_t Add(int32_t value, int64_t delta) {
        // Both fit in 33 bits, so the 64-bit sum cannot overflow for any delta
        // a caller passes from 32-bit values.
        return Clamp(int64_t(value) + std::clamp<int64_t>(delta, INT32_MIN * 2LL, INT32_MAX * 2LL));
    }
    static int32_t Multiply(int32_t value, int32_t factor) {
        return Clamp(int64_t(value) * int64_t(factor));
    }
    static void Increment(int32_t& counter) { counter = Add(counter, 1); }
};
