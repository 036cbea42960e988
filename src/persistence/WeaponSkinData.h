#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"

// One skin of a weapon. Skin 0 is repainted at load with the player's own
// colours.
struct WeaponSkinData {
    std::vector<Color> listColor;  // one per material slot of the weapon model
    std::string texture;           // texture name, or empty
};
