#pragma once

#include <cmath>

// Curves that map a tween's linear factor t in [0, 1] to the value's
// progress. OutBack passes 1 by about 10 % before settling, for things that
// pop into place.
enum class Ease { Linear, OutCubic, OutBack };

inline float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::OutBack: {
            constexpr float c = 1.70158f;
            float u = t - 1;
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
    }
    return t;
}
