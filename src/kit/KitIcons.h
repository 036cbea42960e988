#pragma once

#include <memory>

#include "platform/engine/Color.h"

struct Sprite;

enum class KitIcon {
    Coin,
    Lock,
    Gear,
    Pause,
    ArrowLeft,
    ArrowRight,
    Shield,
    Crown,
    Play,   // a white play triangle
    Video,  // a white disc with a green play triangle, for video buttons
    Close,  // a red disc with a white X
    Star,
    Axe,    // the weapon shop
    Shirt,  // the skin shop
};

// The kit's flat icons, painted once on first use (96 pixels square, read
// well from 40 to 128 canvas units) and shared. White icons carry a dark rim
// so they read over the 3D view.
struct KitIcons {
    static constexpr int kCount = 14;
    static constexpr int kRanks = 10;

    static std::shared_ptr<Sprite> Get(KitIcon icon);
    // One badge shape in ten colours, from stone (0) to master (9); ranks
    // outside are clamped.
    static std::shared_ptr<Sprite> RankBadge(int rank);
    static Color RankColor(int rank);
};
