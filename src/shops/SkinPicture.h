#pragma once

#include <cstdint>
#include <memory>

struct Sprite;

// The picture of a skin's tile or card, made once and kept for the run.
struct SkinPicture {
    static std::shared_ptr<Sprite> Tile(int32_t idCharSkin);
};
