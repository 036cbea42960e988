#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/ZombieCityDays.h"
#include "platform/engine/Color.h"

// The scene values of `GameManager` other than the design lists (those are
// on `GameContent`): tuning, palettes, names, thresholds, reward tables and
// developer flags, under the game's field names. Defaults are the values the
// game uses when content leaves a field out.
struct GameManagerSettings {
    // Developer flags.
    bool isNoUIGamePlay = false;  // transparent HUD, no hints, ads off at start-up
    bool isNoBanner = false;      // indicators leave no room for a banner
    bool isReset = false;
    bool isUndying = false;  // the player gets 10000 hit points at play
    int32_t play_FirstOpen = 0;
    int32_t idZombieCity_Boss = -1;  // >= 0: Zombie City starts at that city's last day
    bool isSkipTut = false;
    bool isRenderLevel = false;
    bool isCheatGold = false;     // a new save starts with 99999 gold
    bool isNoAds = false;         // a new save starts with ads off
    int32_t idSurvival_Map = -1;  // not -1: forces the Survival map at start-up
    bool isDebugLog = false;      // the log console may be opened

    // Tuning.
    int32_t maxHP = 1;       // hit points of every fighter at match start
    float moveSpeed = 4.5f;  // base speed; the player runs moveSpeed × (Huge + 0.5) + 0.2 units/s
    float hugeBase = 0.5f;   // size at level 0
    float hugeLevelUp = 0.05f;  // size gained per level

    // Palettes. `listColors` and `listColorsChar` share indexes (`idMaterial`).
    std::vector<Color>
        listColorsChar;             // body colours; its length is the colours offered to opponents
    std::vector<Color> listColors;  // the fighter colours
    std::vector<Color> listColors_SkinCustom;  // custom weapon colours
    std::vector<std::string> listName;         // opponent names; the last is never drawn

    // Thresholds and rewards.
    std::vector<int32_t> amountKill_NextLevel;
    std::vector<int32_t> amountKill_NextAbility;  // ascending kill experience per Zombie City level
    std::vector<int32_t> amountReward_ByTop;      // reward by placement, at least 100 entries
    std::vector<int32_t> amountExp_NextRank;      // experience per rank, one per rank badge
    std::vector<std::string> sprite_Ranks;        // rank badge picture names
    std::string iconMapComingSoon;                // picture name
    std::vector<std::string> listContentLoading;  // loading-screen tips

    // Values the game sets at construction; content may change them.
    int32_t timeVideoAds = 100;
    int32_t leaderCount = 10;
    int32_t speedRotateCrown = 120;
    int32_t goldEarningMax = 50;
    int32_t characterLayer = 8;
    int32_t MAX_DAY = MAX_DAY_Default;  // days per Zombie City city
    int32_t idMaxCharSkin_NoSet = 27;   // recomputed at start-up from `listCharSkin`
    int32_t frameRate = 60;
};
