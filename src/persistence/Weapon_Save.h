#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveRepairs.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Json.h"

// The save's progress on one weapon, matched to its design record by `keyID`.
class Weapon_Save {
  public:
    int32_t id = 0;  // index in the weapon list
    std::string keyID;
    bool isUnlock = false;
    bool isBuy = false;
    int32_t amountVideAds = 0;  // rewarded videos watched toward it
    // The player's own colours for skin 0, one per colour slot: x, y, z are
    // red, green, blue in 0..1. Not set when the weapon had no skin.
    std::optional<std::vector<Vector3>> listColor;
    // Indexes of the weapon's unlocked skins.
    std::vector<int32_t> listUnlock;

    // For reading a stored entry: five black colours, skins 1 and 2 open.
    Weapon_Save();
    // A new entry: one black colour per colour of `firstSkinColors` (none
    // when it is null), skins 0, 1 and 2 open; weapon 0 unlocked and bought.
    Weapon_Save(int32_t id, std::string keyID, const std::vector<Color>* firstSkinColors);

    Json ToJson() const;
    // A stored entry without its own list reads as having none: a missing or
    // null `listColor` as not set, a missing or null `listUnlock` as empty,
    // so that reconciliation gives it the design's list for that weapon.
    static Weapon_Save FromJson(const Json& object, SaveRepairs& repairs, const std::string& path);

    template <class Self, class F>
    static void VisitFields(Self& self, F&& field) {
        field("id", self.id);
        field("keyID", self.keyID);
        field("isUnlock", self.isUnlock);
        field("isBuy", self.isBuy);
        field("amountVideAds", self.amountVideAds);
        field("listColor", self.listColor);
        field("listUnlock", self.listUnlock);
    }
};
