#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/DamageEntityData.h"
#include "persistence/WeaponSkinData.h"
#include "platform/engine/Vector3.h"

// One weapon; its index in `listWeapon` is its id. The working fields of a
// throw live with the combat code, not on this shared record.
struct WeaponData {
    std::string keyID;  // stable key matched against the save's entry
    std::string nameWeapon;
    std::string info;            // description in the shop and offers
    int32_t costUnlock = 0;      // gold
    int32_t amountVideoAds = 0;  // rewarded videos to unlock; 0 = gold only
    // The record's scale of the attack-range ring (twice the start reach).
    // Kept with the record but not read: its growth rule overstated the
    // reach, so the ring is drawn at the throw's own range instead.
    float rangeAttackUI = 1;
    Vector3 pos_WeaponUI;  // shop preview: local position
    Vector3 rot_WeaponUI;  // local Euler degrees
    float sca_WeaponUI = 1;
    std::string rightHandObject;  // model name
    DamageEntityData damageTemplate;
    // Material slot that may take any colour of the custom palette when an
    // opponent's colours are drawn.
    int32_t idMat_Bright = 0;
    std::vector<WeaponSkinData> listSkin;  // at least three: skins 0, 1 and 2 start open
};
