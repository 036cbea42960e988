#pragma once

#include <cstdint>
#include <string>

#include "persistence/SaveRepairs.h"
#include "platform/json/Json.h"

// The save's progress on one character skin, matched to its design record
// by `keyID`.
class CharSkin_Save {
  public:
    int32_t id;  // index in the character-skin list
    std::string keyID;
    bool isUnlock = false;
    bool isBuy = false;
    int32_t amountVideAds = 0;  // rewarded videos watched toward it
    // Trial mark: the one match a single video grants has been played.
    bool play1Game_Unlock1Time = false;

    // Skin 0, the plain fighter, starts unlocked and bought.
    CharSkin_Save(int32_t id, std::string keyID);

    Json ToJson() const;
    // Built from the stored id and key, then every stored field replaces its own.
    static CharSkin_Save FromJson(const Json& object, SaveRepairs& repairs,
                                  const std::string& path);

    template <class Self, class F>
    static void VisitFields(Self& self, F&& field) {
        field("id", self.id);
        field("keyID", self.keyID);
        field("isUnlock", self.isUnlock);
        field("isBuy", self.isBuy);
        field("amountVideAds", self.amountVideAds);
        field("play1Game_Unlock1Time", self.play1Game_Unlock1Time);
    }
};
