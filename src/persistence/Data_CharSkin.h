#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/CharSkin_Component.h"
#include "persistence/CharSkin_Type.h"
#include "persistence/Property_CharSkin.h"

// One character skin. Entry 0 of the list is the plain fighter; the first
// `Set` ends the skins an opponent may redraw from.
struct Data_CharSkin {
    std::string keyID;  // stable key matched against the save's entry
    std::string nameCharSkin;
    CharSkin_Type type = CharSkin_Type::None;
    Property_CharSkin property = Property_CharSkin::None;
    int32_t valueProperty = 0;   // bonus in percent
    int32_t costUnlock = 0;      // gold
    int32_t amountVideoAds = 0;  // rewarded videos to unlock; 0 = not by video
    bool HideOnIOS = false;
    // Colour forced on the wearer (index into `listColors`), -1 keeps the
    // fighter's own; 0 or more also puts `texure_Skin` on the body.
    int32_t idMaterial = -1;
    std::string texure_Skin;  // texture name, or empty
    std::string iconSkin;     // picture name, or empty: the shop shows the parts
    std::vector<CharSkin_Component> listComponent;
};
