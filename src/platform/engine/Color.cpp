/*
 * Packs the channels with red in the lowest byte, clamped and rounded: 0.5 gives 127.5 + 0.5 =
 * 128.
 */
#include "platform/engine/Color.h"

#include <algorithm>

uint32_t Color::ToABGR() const {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}
