#pragma once

#include <memory>

class Texture2D;

// The program's icon for the desktop's launchers: the kit's throwing axe
// over the arena's ring on a panel-blue tile, painted at any size.
struct AppIcon {
    // `size` in pixels, at least 8.
    static std::shared_ptr<Texture2D> Paint(int size);
};
