#pragma once

#include <cstdint>

#include "kit/KitStyle.h"
#include "platform/engine/Color.h"

// The colour of a gold price in the shops: gold when the player can pay it,
// red when the gold falls short.
struct PriceColours {
    static constexpr Color kAffordable = KitStyle::kGold;
    static constexpr Color kShort = Color::FromBytes(255, 120, 110);

    static constexpr Color Of(int64_t gold, int64_t price) {
        return gold >= price ? kAffordable : kShort;
    }
};
