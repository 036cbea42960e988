#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/CharSkin_Save.h"
#include "persistence/GameModeId.h"
#include "persistence/GameMode_Save.h"
#include "persistence/SaveRepairs.h"
#include "persistence/Weapon_Save.h"
#include "platform/json/Json.h"

// Everything the game remembers between launches. Stored as one JSON object
// whose properties are these fields, in this order. Dates are texts in the
// pattern "dd/MM/yyyy HH:mm:ss", local time (SaveDate). Indexes point into
// the design lists as the game holds them.
class GameSave {
  public:
    std::string user_id;
    std::string user_name = "昵称";
    std::string version;
    bool isNew = true;      // until the first start has been processed
    int32_t starRate = -1;  // -1: never rated
    int32_t starRate_Zombie = -1;
    bool isRemoveAds = false;
    bool isSound = true;
    bool isTutCompleted = false;
    std::string timeInstall;
    std::string timeCompletedTutorial;
    std::string time;  // the last calendar day counted in daysPlayed
    std::string timeQuit;
    std::string timeOfflineEarning;  // a new record: now minus 2 hours
    std::string timeShowInter;
    int32_t amountClick_BtnPlay = 0;
    int32_t playTime = 0;  // matches finished
    int32_t playTime_Session = 0;
    int32_t playTime_ZombieCity = 0;
    int32_t daysPlayed = 1;
    int32_t sessionCount = 0;  // launches after the first
    int32_t secondsPlayed = 0;
    int32_t amountInter = 0;
    int32_t amountVideo = 0;
    int32_t amountSkinOffer = 1;
    int32_t sttSkinOffer = 0;
    int32_t amountKill_Offer = 0;
    int32_t timeOffer = 0;  // seconds
    std::optional<std::vector<int32_t>> listSkinOffer;
    int32_t idMode = GameModeId::Survival;  // a GameModeId
    int32_t idMode_old = GameModeId::Survival;
    int32_t zombie_level = 0;  // DayZ_Level marks Day Z
    int32_t zombie_level_old = 0;
    int32_t idAbility_Cur = 6;
    int32_t idAbility_Cur_1 = 6;
    int32_t idAbility_Cur_2 = 11;
    bool unlockZombieCity = false;
    // Upgrade level per Property: ShieldTime, MoveSpeed, AttackRange, BulletCap.
    std::vector<int32_t> updateProperty = {0, 0, 0, 0};
    std::optional<std::vector<GameMode_Save>> gameMode;  // built by loading, index = mode
    int32_t gold = 0;
    int32_t goldIcrease = 0;  // won in the last match, not yet paid
    int32_t idMaterial = 3;   // index into the colour palettes
    int32_t rank = 0;
    int32_t exp = 0;
    int32_t idWeapon = 0;
    int32_t idSkin = 1;  // into the equipped weapon's skins; 0 wears the player's colours
    std::optional<std::vector<Weapon_Save>> listWeapon;      // built by loading
    int32_t idCharSkin = 0;                                  // 0 is the plain fighter
    std::optional<std::vector<CharSkin_Save>> listCharSkin;  // built by loading

    // A fresh record: the device's id and the app's version, dates now.
    GameSave();

    Json ToJson() const;
    // Starts from a fresh record; every stored property replaces its field as
    // SaveField reads it (keeping what can be kept), a stored list replaces
    // the default whole, unknown properties are ignored. Each change to what
    // was stored is noted in `repairs`. `gameMode` is read by position: an
    // element that is not an entry takes the fresh entry of its mode.
    static GameSave FromJson(const Json& object, SaveRepairs& repairs);

    template <class Self, class F>
    static void VisitFields(Self& self, F&& field);

  private:
    static void ReadModes(const Json& object, GameSave& save, SaveRepairs& repairs);
};

template <class Self, class F>
void GameSave::VisitFields(Self& self, F&& field) {
    field("user_id", self.user_id);
    field("user_name", self.user_name);
    field("version", self.version);
    field("isNew", self.isNew);
    field("starRate", self.starRate);
    field("starRate_Zombie", self.starRate_Zombie);
    field("isRemoveAds", self.isRemoveAds);
    field("isSound", self.isSound);
    field("isTutCompleted", self.isTutCompleted);
    field("timeInstall", self.timeInstall);
    field("timeCompletedTutorial", self.timeCompletedTutorial);
    field("time", self.time);
    field("timeQuit", self.timeQuit);
    field("timeOfflineEarning", self.timeOfflineEarning);
    field("timeShowInter", self.timeShowInter);
    field("amountClick_BtnPlay", self.amountClick_BtnPlay);
    field("playTime", self.playTime);
    field("playTime_Session", self.playTime_Session);
    field("playTime_ZombieCity", self.playTime_ZombieCity);
    field("daysPlayed", self.daysPlayed);
    field("sessionCount", self.sessionCount);
    field("secondsPlayed", self.secondsPlayed);
    field("amountInter", self.amountInter);
    field("amountVideo", self.amountVideo);
    field("amountSkinOffer", self.amountSkinOffer);
    field("sttSkinOffer", self.sttSkinOffer);
    field("amountKill_Offer", self.amountKill_Offer);
    field("timeOffer", self.timeOffer);
    field("listSkinOffer", self.listSkinOffer);
    field("idMode", self.idMode);
    field("idMode_old", self.idMode_old);
    field("zombie_level", self.zombie_level);
    field("zombie_level_old", self.zombie_level_old);
    field("idAbility_Cur", self.idAbility_Cur);
    field("idAbility_Cur_1", self.idAbility_Cur_1);
    field("idAbility_Cur_2", self.idAbility_Cur_2);
    field("unlockZombieCity", self.unlockZombieCity);
    field("updateProperty", self.updateProperty);
    field("gameMode", self.gameMode);
    field("gold", self.gold);
    field("goldIcrease", self.goldIcrease);
    field("idMaterial", self.idMaterial);
    field("rank", self.rank);
    field("exp", self.exp);
    field("idWeapon", self.idWeapon);
    field("idSkin", self.idSkin);
    field("listWeapon", self.listWeapon);
    field("idCharSkin", self.idCharSkin);
    field("listCharSkin", self.listCharSkin);
}
