#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "persistence/GameSave.h"
#include "persistence/SaveDate.h"
#include "platform/device/Device.h"
#include "platform/engine/LogCapture.h"

namespace {

// A record made at 01:00 on New Year's Day, so "two hours ago" is last year.
class GameSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SaveDate::SetClock([] { return SaveDate::Make(2024, 1, 1, 1, 0, 0); });
    }
    void TearDown() override { SaveDate::SetClock(nullptr); }
    TestWorld world;
};

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(GameSaveTest, AFreshRecordWritesEveryFieldInOrderWithTheUnbuiltListsNull) {
    Json stored = GameSave().ToJson();
    const std::vector<std::string> order = {"user_id",
                                            "user_name",
                                            "version",
                                            "isNew",
                                            "starRate",
                                            "starRate_Zombie",
                                            "isRemoveAds",
                                            "isSound",
                                            "isTutCompleted",
                                            "timeInstall",
                                            "timeCompletedTutorial",
                                            "time",
                                            "timeQuit",
                                            "timeOfflineEarning",
                                            "timeShowInter",
                                            "amountClick_BtnPlay",
                                            "playTime",
                                            "playTime_Session",
                                            "playTime_ZombieCity",
                                            "daysPlayed",
                                            "sessionCount",
                                            "secondsPlayed",
                                            "amountInter",
                                            "amountVideo",
                                            "amountSkinOffer",
                                            "sttSkinOffer",
                                            "amountKill_Offer",
                                            "timeOffer",
                                            "listSkinOffer",
                                            "idMode",
                                            "idMode_old",
                                            "zombie_level",
                                            "zombie_level_old",
                                            "idAbility_Cur",
                                            "idAbility_Cur_1",
                                            "idAbility_Cur_2",
                                            "unlockZombieCity",
                                            "updateProperty",
                                            "gameMode",
                                            "gold",
                                            "goldIcrease",
                                            "idMaterial",
                                            "rank",
                                            "exp",
                                            "idWeapon",
                                            "idSkin",
                                            "listWeapon",
                                            "idCharSkin",
                                            "listCharSkin"};
    EXPECT_EQ(Keys(stored), order);
    for (const char* key : {"gameMode", "listWeapon", "listCharSkin", "listSkinOffer"})
        EXPECT_TRUE(stored[key].is_null()) << key;
    EXPECT_EQ(stored["user_id"], Device::uniqueIdentifier());
    EXPECT_EQ(stored["user_name"], "昵称");
    EXPECT_EQ(stored["updateProperty"], Json::parse("[0,0,0,0]"));
    EXPECT_EQ(stored["time"], "01/01/2024 01:00:00");
    EXPECT_EQ(stored["timeShowInter"], "01/01/2024 01:00:00");
    EXPECT_EQ(stored["timeOfflineEarning"], "31/12/2023 23:00:00");
    EXPECT_TRUE(stored["isNew"].is_boolean());
    EXPECT_TRUE(stored["idAbility_Cur_2"].is_number_integer());
}

TEST_F(GameSaveTest, NewEntriesOpenOnlyTheFirstWeaponAndSkin) {
    const std::vector<Color> threeColours = {Color::red(), Color::green(), Color::blue()};
    Weapon_Save first(0, "knife", &threeColours);
    Weapon_Save later(4, "axe", &threeColours);
    Weapon_Save noSkin(2, "bare", nullptr);
    Weapon_Save read;

    EXPECT_TRUE(first.isUnlock && first.isBuy);
    EXPECT_FALSE(later.isUnlock || later.isBuy);
    EXPECT_EQ(later.amountVideAds, 0);
    ASSERT_TRUE(later.listColor);
    EXPECT_EQ(*later.listColor, std::vector<Vector3>(3, Vector3::zero()));
    EXPECT_EQ(later.listUnlock, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FALSE(noSkin.listColor);
    ASSERT_TRUE(read.listColor);
    EXPECT_EQ(read.listColor->size(), 5u);
    EXPECT_EQ(read.listUnlock, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(read.isUnlock || read.isBuy);

    CharSkin_Save plain(0, "plain"), other(7, "ninja");
    EXPECT_TRUE(plain.isUnlock && plain.isBuy);
    EXPECT_FALSE(other.isUnlock || other.isBuy || other.play1Game_Unlock1Time);
}

TEST_F(GameSaveTest, AStoredRecordRoundTripsAndAStoredListReplacesTheDefaultWhole) {
    GameSave save;
    save.gold = 1234;
    save.listSkinOffer = std::vector<int32_t>{3, 1};
    save.gameMode = std::vector<GameMode_Save>{{0, "Videra RE", 5, 9, 2}};
    Weapon_Save weapon(1, "axe", nullptr);
    weapon.listColor = std::vector<Vector3>{{0.1f, 0.5f, 1.0f}};
    weapon.listUnlock = {0, 1, 2, 5};
    save.listWeapon = std::vector<Weapon_Save>{weapon};
    save.listCharSkin = std::vector<CharSkin_Save>{{0, "plain"}};

    std::string text = save.ToJson().dump();
    EXPECT_NE(text.find(R"("listColor":[{"x":0.1,"y":0.5,"z":1.0}])"), std::string::npos) << text;
    GameSave back = GameSave::FromJson(Json::parse(text));
    EXPECT_EQ(back.ToJson(), save.ToJson());
    EXPECT_EQ((*back.listWeapon)[0].listUnlock, (std::vector<int32_t>{0, 1, 2, 5}));
}

TEST_F(GameSaveTest, MissingUnknownAndWrongKindPropertiesKeepTheDefaults) {
    // An older record: no updateProperty, a field this version does not know,
    // and a few values of the wrong kind.
    Json stored = Json::parse(R"({
        "user_name": "Lan", "gold": 50, "retired_field": 7,
        "rank": "3", "isSound": 1, "exp": 4000000000, "idSkin": 2.5,
        "listSkinOffer": [1, "two"],
        "listWeapon": [{"id": 1, "keyID": "axe", "isUnlock": true, "listUnlock": null}],
        "listCharSkin": [{"id": 3, "keyID": "ninja", "amountVideAds": 1}]
    })");
    LogCapture log;
    GameSave save = GameSave::FromJson(stored);
    EXPECT_EQ(save.user_name, "Lan");
    EXPECT_EQ(save.gold, 50);
    EXPECT_EQ(save.updateProperty, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(save.rank, 0);
    EXPECT_TRUE(save.isSound);
    EXPECT_EQ(save.exp, 0);
    EXPECT_EQ(save.idSkin, 1);
    EXPECT_FALSE(save.listSkinOffer);
    for (const char* key : {"rank", "isSound", "exp", "idSkin", "listSkinOffer"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + key + "\"")) << key;
    EXPECT_EQ(log.entries().size(), 5u);

    const Weapon_Save& weapon = save.listWeapon->at(0);
    EXPECT_TRUE(weapon.isUnlock);
    EXPECT_TRUE(weapon.listUnlock.empty());  // "no list", not the reading default
    // A stored skin other than 0 is not opened by its constructor.
    const CharSkin_Save& skin = save.listCharSkin->at(0);
    EXPECT_EQ(skin.id, 3);
    EXPECT_FALSE(skin.isUnlock || skin.isBuy);
    EXPECT_EQ(skin.amountVideAds, 1);
}

TEST(SaveDate, ParsesOnlyThePatternAndRealDates) {
    EXPECT_EQ(SaveDate::Parse("29/02/2024 23:59:59"), SaveDate::Make(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(SaveDate::Format(SaveDate::Make(2025, 3, 7, 8, 5, 9)), "07/03/2025 08:05:09");
    for (const char* bad :
         {"29/02/2023 10:00:00", "32/01/2024 10:00:00", "1/1/2024 10:00:00", "01/01/2024 24:00:00",
          "01-01-2024 10:00:00", "2024-01-01T10:00:00", "01/01/2024 10:00:00Z", ""})
        EXPECT_FALSE(SaveDate::Parse(bad)) << bad;
}

}  // namespace
