/*
 * Checks how the player's save record is built, written as JSON and read back. A fresh GameSave
 * fixes the field order and the defaults, a filled one must survive ToJson and FromJson without a
 * change, and a damaged one must keep what can be used while SaveRepairs notes what was altered.
 * The fixture holds the clock still, so default times can be compared as exact texts. The last
 * test covers the date format by itself and needs no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "persistence/GameSave.h"
#include "persistence/SaveDate.h"
#include "platform/device/Device.h"

namespace {

// A record made at 01:00 on New Year's Day, so "two hours ago" is last year.
class GameSaveTest : public ::testing::Test {
  protected:
    // GoogleTest builds the fixture's members before it calls SetUp, so world is constructed while
    // the clock is not yet fixed. Records made in the test bodies come later and see the fixed
    // time.
    void SetUp() override {
        SaveDate::SetClock([] { return SaveDate::Make(2024, 1, 1, 1, 0, 0); });
    }
    // The clock is shared by the whole process, so a fixed one would otherwise outlast this
    // fixture and reach later tests.
    void TearDown() override { SaveDate::SetClock(nullptr); }
    // Not used by name in the tests. A new one is built for each test and goes away after
    // TearDown.
    TestWorld world;
};

// Lists the keys in the order the object yields them. The order test therefore relies on Json
// keeping insertion order; a type sorted by key would start with "amountClick_BtnPlay".
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(GameSaveTest, AFreshRecordWritesEveryFieldInOrderWithTheUnbuiltListsNull) {
    Json stored = GameSave().ToJson();
    // Compared as a whole, so a missing, extra or moved field fails. A new field in the record has
    // to be added here at the same position. The names are the stored keys, spelled exactly as
    // written, "goldIcrease" included; changing one would leave the value in existing saves
    // unread.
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
    // Lists that are not built yet are written as null and not left out; the key check above has
    // already shown that these four are present.
    for (const char* key : {"gameMode", "listWeapon", "listCharSkin", "listSkinOffer"})
        EXPECT_TRUE(stored[key].is_null()) << key;
    EXPECT_EQ(stored["user_id"], Device::uniqueIdentifier());
    EXPECT_EQ(stored["user_name"], "昵称");
    EXPECT_EQ(stored["updateProperty"], Json::parse("[0,0,0,0]"));
    EXPECT_EQ(stored["time"], "01/01/2024 01:00:00");
    EXPECT_EQ(stored["timeShowInter"], "01/01/2024 01:00:00");
    // The default lies two hours before the fixed time: 01:00 on 1 January less two hours is 23:00
    // on 31 December. The day, month and year all have to change with it.
    EXPECT_EQ(stored["timeOfflineEarning"], "31/12/2023 23:00:00");
    // The kind matters as well as the value: on reading, a 1 in place of a boolean is noted as a
    // repair, and so is a number written as 4.0.
    EXPECT_TRUE(stored["isNew"].is_boolean());
    EXPECT_TRUE(stored["idAbility_Cur_2"].is_number_integer());
}

TEST_F(GameSaveTest, NewEntriesOpenOnlyTheFirstWeaponAndSkin) {
    // Passed by pointer; null stands for a weapon without colours, as in noSkin below.
    const std::vector<Color> threeColours = {Color::red(), Color::green(), Color::blue()};
    Weapon_Save first(0, "knife", &threeColours);
    Weapon_Save later(4, "axe", &threeColours);
    Weapon_Save noSkin(2, "bare", nullptr);
    // The default constructor gives the state that reading starts from, with other values than an
    // entry made from an id and a key.
    Weapon_Save read;

    EXPECT_TRUE(first.isUnlock && first.isBuy);
    EXPECT_FALSE(later.isUnlock || later.isBuy);
    EXPECT_EQ(later.amountVideAds, 0);
    ASSERT_TRUE(later.listColor);
    // The number of colours is taken over but not their values: red, green and blue become three
    // zero vectors.
    EXPECT_EQ(*later.listColor, std::vector<Vector3>(3, Vector3::zero()));
    EXPECT_EQ(later.listUnlock, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FALSE(noSkin.listColor);
    ASSERT_TRUE(read.listColor);
    // Five colours and an unlock list of 1 and 2, against three colours and 0, 1, 2 above. An
    // entry left at these defaults by mistake can thus be told apart.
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
    // Differs from the reading default of 1 and 2, so a reader that appended to the default would
    // give 1, 2, 0, 1, 2, 5 and fail below.
    weapon.listUnlock = {0, 1, 2, 5};
    save.listWeapon = std::vector<Weapon_Save>{weapon};
    save.listCharSkin = std::vector<CharSkin_Save>{{0, "plain"}};

    std::string text = save.ToJson().dump();
    // A float must be written in its short form, 0.1, and not with the digits that widening it to
    // a double would bring, such as 0.10000000149.
    EXPECT_NE(text.find(R"("listColor":[{"x":0.1,"y":0.5,"z":1.0}])"), std::string::npos) << text;
    SaveRepairs repairs;
    GameSave back = GameSave::FromJson(Json::parse(text), repairs);
    // Comparing the JSON forms covers all stored fields without the record needing an equality
    // operator.
    EXPECT_EQ(back.ToJson(), save.ToJson());
    // Reading an intact record must leave no notes, or repairs could no longer tell a damaged save
    // from a good one.
    EXPECT_TRUE(repairs.empty());
    EXPECT_EQ((*back.listWeapon)[0].listUnlock, (std::vector<int32_t>{0, 1, 2, 5}));
}

TEST_F(GameSaveTest, ReadingKeepsWhatCanBeKeptAndNotesEveryChange) {
    // An older record: no updateProperty, a field this version does not know,
    // and values of the wrong kind, as texts, past 32 bits or in bad lists.
    Json stored = Json::parse(R"({
        "user_name": "Lan", "gold": "50", "retired_field": 7,
        "rank": "3 ", "isSound": 1, "exp": 4000000000, "idSkin": 2.5, "playTime": 4.0,
        "listSkinOffer": [1, "two", 3],
        "gameMode": [{"id": 0, "bestCore": 8}, 7, {"id": 2, "top": 3}],
        "listWeapon": [{"id": 1, "keyID": "axe", "isUnlock": true, "listUnlock": null,
                        "listColor": [{"x": 2, "y": "0.5", "z": "red"}, 5]}, "stray"],
        "listCharSkin": [{"id": 3, "keyID": "ninja", "amountVideAds": 1}]
    })");
    SaveRepairs repairs;
    GameSave save = GameSave::FromJson(stored, repairs);
    EXPECT_EQ(save.user_name, "Lan");
    EXPECT_EQ(save.gold, 50);         // a text that reads wholly as a number
    EXPECT_EQ(save.rank, 0);          // " " is not part of a number
    EXPECT_TRUE(save.isSound);        // 1 is not a boolean
    EXPECT_EQ(save.exp, 2147483647);  // stops at the limit
    EXPECT_EQ(save.idSkin, 1);        // not whole
    EXPECT_EQ(save.playTime, 4);
    EXPECT_EQ(save.updateProperty, (std::vector<int32_t>{0, 0, 0, 0}));
    // The bad entry is dropped and the rest close up. In gameMode below the position counts, so
    // there a bad entry is replaced and the list keeps its length.
    EXPECT_EQ(save.listSkinOffer, (std::vector<int32_t>{1, 3}));

    ASSERT_EQ(save.gameMode->size(), 3u);
    EXPECT_EQ((*save.gameMode)[0].bestCore, 8);
    EXPECT_EQ((*save.gameMode)[1].top, 49);  // the stray takes the fresh Survival entry
    EXPECT_EQ((*save.gameMode)[2].top, 3);

    // Of the two stored entries the text "stray" is dropped, as a weapon cannot be made from it.
    ASSERT_EQ(save.listWeapon->size(), 1u);
    const Weapon_Save& weapon = save.listWeapon->at(0);
    EXPECT_TRUE(weapon.isUnlock);
    EXPECT_TRUE(weapon.listUnlock.empty());   // "no list", not the reading default
    ASSERT_EQ(weapon.listColor->size(), 2u);  // by position: the bad one is black
    // Three repairs in one vector: 2 is cut to the upper limit 1, the text "0.5" is read as a
    // number, and "red" becomes 0.
    EXPECT_EQ(weapon.listColor->at(0), Vector3(1, 0.5f, 0));
    EXPECT_EQ(weapon.listColor->at(1), Vector3(0, 0, 0));
    // A stored skin other than 0 is not opened by its constructor.
    const CharSkin_Save& skin = save.listCharSkin->at(0);
    EXPECT_EQ(skin.id, 3);
    EXPECT_FALSE(skin.isUnlock || skin.isBuy);
    EXPECT_EQ(skin.amountVideAds, 1);

    std::string notes;
    // Joined into one text so that the fields below can be searched for without regard to the
    // order of the notes.
    for (const auto& note : repairs.notes) notes += note + "\n";
    for (const char* field :
         {"gold: a number stored as the text", "rank: stored \"3 \"", "isSound:", "exp: past",
          "idSkin:", "playTime: a whole number", "listSkinOffer[1]: stored \"two\"",
          "gameMode[1]:", "listWeapon[0].listColor[0].x: outside 0..1",
          "listWeapon[0].listColor[0].y: a number stored as a text",
          "listWeapon[0].listColor[0].z:", "listWeapon[0].listColor[1]:", "listWeapon[1]:"})
        EXPECT_NE(notes.find(field), std::string::npos) << field << "\n" << notes;
    // One note for each of the 13 texts above and no more. The missing updateProperty, the unknown
    // retired_field and the null listUnlock therefore have to pass without a note.
    EXPECT_EQ(repairs.notes.size(), 13u) << notes;
}

TEST(SaveDate, ParsesOnlyThePatternAndRealDates) {
    // 2024 is a leap year, so 29 February exists; the same day in 2023 is among the refused texts
    // below.
    EXPECT_EQ(SaveDate::Parse("29/02/2024 23:59:59"), SaveDate::Make(2024, 2, 29, 23, 59, 59));
    // The day comes first and single digits are padded: 7 March 2025 gives 07/03/2025.
    EXPECT_EQ(SaveDate::Format(SaveDate::Make(2025, 3, 7, 8, 5, 9)), "07/03/2025 08:05:09");
    // Some of these fit the pattern but not the calendar or the clock, such as day 32 or hour 24.
    // Others are readable dates in another form: no leading zeros, other separators, or a "Z"
    // after an otherwise valid text, which shows that the whole text must match.
    for (const char* bad :
         {"29/02/2023 10:00:00", "32/01/2024 10:00:00", "1/1/2024 10:00:00", "01/01/2024 24:00:00",
          "01-01-2024 10:00:00", "2024-01-01T10:00:00", "01/01/2024 10:00:00Z", ""})
        EXPECT_FALSE(SaveDate::Parse(bad)) << bad;
}

}  // namespace
