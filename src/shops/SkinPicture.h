#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Color.h"

struct Sprite;

// The picture of a skin's tile or card, rendered from its models once and
// kept for the run: a hat or a shield alone in its shop pose, pants and
// outfits on a fighter (pants are part of the body's mesh).
struct SkinPicture {
    static std::shared_ptr<Sprite> Tile(int32_t idCharSkin, Color background);
    // A fighter wearing the skin, in the colour the skin puts on its wearer
    // (the player's own blue for a skin that keeps the wearer's colour).
    static std::shared_ptr<Sprite> Wearer(int32_t idCharSkin, Color background);
};
