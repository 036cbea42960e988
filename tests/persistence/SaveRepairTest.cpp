/*
 * Loads damaged save records through DataLoader and checks what the save holds afterwards, what
 * the log names and what is kept aside under a separate key. Each parameterized case spoils one
 * written record, loads it, runs its own check and then the shared range check, and finally reads
 * the written-back record again to see that no repair is left. The single tests at the end cover
 * stored values that are not a JSON record, an aside key already in use, the limit on log notes
 * and very deep nesting.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>

#include "DataLoaderFixture.h"
#include "platform/engine/LogCapture.h"

namespace {

// One partly bad record: what is changed in a written record, what must come
// out of loading, and the field the log must name (empty: nothing is changed,
// so nothing is kept aside).
struct RepairCase {
    // Becomes part of the test's name, so it must be unique in the list and use only letters and
    // digits, as GoogleTest requires.
    const char* name;
    // Runs on the complete record just before it is dumped to text.
    std::function<void(Json&)> spoil;
    std::function<void(const GameSave&)> check;
    // The warning's text after "save ". It must not be null, because the test reads its first
    // character to pick a branch.
    const char* noted;
};

// GoogleTest finds this function by the argument's type and prints the case name in its output
// instead of the bytes of the struct.
void PrintTo(const RepairCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveRepair : public DataLoaderTest, public ::testing::WithParamInterface<RepairCase> {
  protected:
    // Every index and level a later read takes is inside its design list.
    static void ExpectIndexable(const GameSave& s) {
        const GameContent& c = GameContent::instance();
        // A failed ASSERT leaves only this helper, not the calling test. It keeps the loop below
        // from indexing a list of the wrong length.
        ASSERT_EQ(s.updateProperty.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_GE(s.updateProperty[i], 0);
            // A level may equal the number of prices, which means everything is bought: with three
            // prices the levels 0, 1, 2 and 3 all pass.
            EXPECT_LE(size_t(s.updateProperty[i]), c.listProperty[i].costUpgrade.size());
        }
        EXPECT_NE(c.LevelAt(s.zombie_level), nullptr);
        EXPECT_NE(c.LevelAt(s.zombie_level_old), nullptr);
        // The cast turns a negative number into a huge one, so a single comparison covers both
        // ends of the range. The ability, skin and unlock checks below rely on the same effect.
        EXPECT_LT(size_t(s.rank), c.gameManager.amountExp_NextRank.size());
        for (int32_t id : {s.idAbility_Cur, s.idAbility_Cur_1, s.idAbility_Cur_2})
            EXPECT_LT(size_t(id), c.listAbility.size());
        EXPECT_GE(s.idMode, -1);
        EXPECT_LE(s.idMode, 2);
        // An absent list passes. A present one may repeat a skin but may not hold more offers than
        // there are skins.
        if (s.listSkinOffer) {
            EXPECT_LE(s.listSkinOffer->size(), c.listCharSkin.size());
            for (int32_t skin : *s.listSkinOffer) EXPECT_LT(size_t(skin), c.listCharSkin.size());
        }
        // The loop pairs saved and designed weapons by index, so lists of different length must
        // stop here.
        ASSERT_EQ(s.listWeapon->size(), c.listWeapon.size());
        for (size_t i = 0; i < c.listWeapon.size(); ++i) {
            const auto& w = s.listWeapon->at(i);
            // The number of saved colours is measured against the weapon's first skin, whichever
            // skins are unlocked.
            EXPECT_EQ(w.listColor->size(), c.listWeapon[i].listSkin[0].listColor.size());
            EXPECT_FALSE(w.listUnlock.empty());
            for (int32_t skin : w.listUnlock)
                EXPECT_LT(size_t(skin), c.listWeapon[i].listSkin.size());
        }
    }
};

TEST_P(SaveRepair, KeepsWhatItCanAndTheStoredTextAside) {
    const RepairCase& c = GetParam();
    // Starts from a default record, so every field the case leaves alone has a value that loads
    // without a note.
    Json old = GameSave().ToJson();
    old["isNew"] = false;
    old["gold"] = 900;
    old["listWeapon"] = Json::parse(R"([
        {"keyID": "knife", "isUnlock": true, "listUnlock": [0, 1, 2],
         "listColor": [{"x": 1, "y": 0, "z": 0}, {"x": 0, "y": 1, "z": 0}, {"x": 0, "y": 0, "z": 1}]},
        {"keyID": "axe", "isUnlock": true, "listUnlock": [0, 1, 2],
         "listColor": [{"x": 1, "y": 1, "z": 0}, {"x": 0, "y": 1, "z": 1}]}
    ])");
    c.spoil(old);
    // Dumped after spoiling, because this exact text must be found again under the aside key.
    const std::string text = old.dump();
    // Has to exist before StartWith, or the messages written while loading would be missed.
    LogCapture log;
    StartWith(old);
    ASSERT_TRUE(DataLoader::isLoaded);
    c.check(save());
    ExpectIndexable(save());

    const std::string aside = "GameSave_unreadable_20240510080000";
    // Read after loading, so this is the repaired record as written back, not the spoilt one.
    Json disk = StoredOnDisk();
    // An empty `noted` expects a silent load: nothing logged and no copy made. Any other value
    // expects a warning naming the field, an error naming the aside key, and the stored text
    // unchanged under that key.
    if (*c.noted) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("save ") + c.noted)) << c.noted;
        EXPECT_TRUE(log.Contains(LogLevel::Error, aside));
        EXPECT_EQ(StoredSettings::GetString(aside), text);
    } else {
        EXPECT_FALSE(StoredSettings::HasKey(aside));
        EXPECT_TRUE(log.entries().empty());
    }
    // The record written back reads again without a single change.
    SaveRepairs again;
    // Reading collects its changes in `again`, which must stay empty. The note after << is
    // evaluated only when the expectation fails, so front() is not called on an empty list.
    GameSave::FromJson(disk, again);
    EXPECT_TRUE(again.empty()) << again.notes.front();
}

INSTANTIATE_TEST_SUITE_P(
    PartlyBadSaves, SaveRepair,
    ::testing::Values(
        RepairCase{"GoldAsANumberText", [](Json& s) { s["gold"] = "1500"; },
                   [](const GameSave& s) { EXPECT_EQ(s.gold, 1500); }, "gold: a number stored"},
        RepairCase{"GoldAsAWord", [](Json& s) { s["gold"] = "lots"; },
                   [](const GameSave& s) { EXPECT_EQ(s.gold, 0); }, "gold: stored \"lots\""},
        RepairCase{"AStrayElementInTheWeaponList", [](Json& s) { s["listWeapon"].push_back(17); },
                   [](const GameSave& s) {
                       EXPECT_TRUE(s.listWeapon->at(1).isUnlock);  // still unlocked
                       // The stray 17 sits at index 2, behind both weapons. Dropping it must not
                       // shift them, so the axe is still number 1.
                       EXPECT_EQ(DataLoader::idWeaponBest, 1);
                   },
                   "listWeapon[2]: stored 17"},
        RepairCase{"AWeaponEntryWithoutItsLists",
                   [](Json& s) {
                       // A missing list is not damage: it is filled with defaults, here three
                       // skins and two colours, and the log stays empty.
                       s["listWeapon"][1].erase("listUnlock");
                       s["listWeapon"][1].erase("listColor");
                   },
                   [](const GameSave& s) {
                       EXPECT_EQ(s.listWeapon->at(1).listUnlock, (std::vector<int32_t>{0, 1, 2}));
                       EXPECT_EQ(s.listWeapon->at(1).listColor->size(), 2u);
                   },
                   ""},
        RepairCase{"AShortColourListInTheMiddle",
                   [](Json& s) { s["listWeapon"][0]["listColor"].erase(2); },
                   [](const GameSave&) {
                       // The check reads the design instead of the save. The knife's missing third
                       // colour is black there, and the axe still has its own second colour {0, 1,
                       // 1}, so the short list did not shift the colours of the weapon after it.
                       const auto& design = GameContent::instance().listWeapon;
                       EXPECT_EQ(design[0].listSkin[0].listColor[2], Color::black());
                       EXPECT_EQ(design[1].listSkin[0].listColor[1], Color(0, 1, 1, 1));
                   },
                   "listWeapon[0].listColor: 2 colours"},
        RepairCase{"UnlockedSkinsPastTheWeapon",
                   [](Json& s) {
                       // The axe has skins 0 to 2, so 7 and -1 are dropped while 0 and 2 stay in
                       // their order.
                       s["listWeapon"][1]["listUnlock"] = {0, 2, 7, -1};
                   },
                   [](const GameSave& s) {
                       EXPECT_EQ(s.listWeapon->at(1).listUnlock, (std::vector<int32_t>{0, 2}));
                   },
                   "listWeapon[1].listUnlock: skin 7"},
        RepairCase{"UpgradeLevelsShortAndPastTheirPrices",
                   [](Json& s) {
                       // Four levels are expected. 9 comes down to the highest level 3, -2 goes up
                       // to 0, the text counts as 0 and the missing fourth is filled with 0.
                       s["updateProperty"] = {9, -2, "x"};
                   },
                   [](const GameSave& s) {
                       EXPECT_EQ(s.updateProperty, (std::vector<int32_t>{3, 0, 0, 0}));
                   },
                   "updateProperty[0]: 9 is outside 0..3"},
        RepairCase{"ZombieLevelsPastTheDays",
                   [](Json& s) {
                       // Both levels move to the nearest end of the range: 900 to the last level
                       // 9, and -4 to 0.
                       s["zombie_level"] = 900;
                       s["zombie_level_old"] = -4;
                   },
                   [](const GameSave& s) {
                       EXPECT_EQ(s.zombie_level, 9);
                       EXPECT_EQ(s.zombie_level_old, 0);
                   },
                   "zombie_level: 900"},
        RepairCase{"RankModeAndAbilitiesOutOfRange",
                   [](Json& s) {
                       s["rank"] = 99;
                       s["idMode"] = 7;
                       s["idAbility_Cur_2"] = 40;
                   },
                   [](const GameSave& s) {
                       EXPECT_EQ(s.rank, 2);
                       // Not the nearest end: mode 2 would be in range, yet 7 comes back as 1.
                       EXPECT_EQ(s.idMode, 1);
                       EXPECT_EQ(s.idAbility_Cur_2, 11);
                   },
                   "rank: 99"},
        RepairCase{"NegativeGoldPendingGoldAndExperience",
                   [](Json& s) {
                       // Each amount below zero becomes 0 on its own, without affecting the
                       // others.
                       s["gold"] = -500;
                       s["goldIcrease"] = -300;
                       s["exp"] = -50;
                   },
                   [](const GameSave& s) {
                       EXPECT_EQ(s.gold, 0);
                       EXPECT_EQ(s.goldIcrease, 0);
                       EXPECT_EQ(s.exp, 0);
                   },
                   "goldIcrease: -300 is below 0"},
        RepairCase{"SkinOffersOutsideTheSkins",
                   [](Json& s) {
                       // With three skins, 7 and -1 are dropped, and 2 and 0 keep their stored
                       // order.
                       s["listSkinOffer"] = {2, 7, -1, 0};
                   },
                   [](const GameSave& s) {
                       EXPECT_EQ(s.listSkinOffer, (std::vector<int32_t>{2, 0}));
                   },
                   "listSkinOffer: skin 7 is outside its 3 skins"},
        RepairCase{"AHundredThousandSkinOffers",
                   [](Json& s) { s["listSkinOffer"] = std::vector<int32_t>(100000, 1); },
                   [](const GameSave& s) {
                       // Every single offer is a valid skin, so only the count is wrong. The list
                       // is cut to three entries, one for each designed skin, and repeats are
                       // allowed.
                       EXPECT_EQ(s.listSkinOffer, (std::vector<int32_t>{1, 1, 1}));
                   },
                   "listSkinOffer: 100000 offers for its 3 skins"},
        RepairCase{"CountersAtTheLimit",
                   [](Json& s) {
                       // A counter at INT_MAX must stay there, since adding one would overflow a
                       // signed number. The 5000000000 seconds do not fit 32 bits and must end at
                       // INT_MAX; plain truncation would give 705032704.
                       s["sessionCount"] = INT_MAX;
                       s["daysPlayed"] = INT_MAX;
                       s["time"] = "01/05/2024 08:00:00";
                       s["secondsPlayed"] = 5000000000LL;
                   },
                   [](const GameSave& s) {
                       EXPECT_EQ(s.sessionCount, INT_MAX);
                       EXPECT_EQ(s.daysPlayed, INT_MAX);
                       EXPECT_EQ(s.secondsPlayed, INT_MAX);
                   },
                   "secondsPlayed: past the 32-bit range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataLoaderTest, ASaveStoredAsANumberIsKeptAsThatNumber) {
    // Stored as a number, not as text, so the copy kept aside must be readable with GetInt as
    // well.
    StoredSettings::SetInt("GameSave", 41);
    LogCapture log;
    DataLoader::LoadData();
    EXPECT_EQ(StoredSettings::GetInt("GameSave_unreadable_20240510080000"), 41);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameSave_unreadable_20240510080000"));
    // A usable record has replaced the number, with its weapon list in place.
    EXPECT_TRUE(StoredOnDisk()["listWeapon"].is_array());
}

TEST_F(DataLoaderTest, AnEarlierCopyKeptAsideIsNeverWrittenOver) {
    StoredSettings::SetString("GameSave_unreadable_20240510080000", "older copy");
    StoredSettings::SetString("GameSave", "{broken");
    DataLoader::LoadData();
    EXPECT_EQ(StoredSettings::GetString("GameSave_unreadable_20240510080000"), "older copy");
    // The aside key is already taken, so the broken text goes to the same key with "_2" added and
    // both copies survive.
    EXPECT_EQ(StoredSettings::GetString("GameSave_unreadable_20240510080000_2"), "{broken");
}

TEST_F(DataLoaderTest, AThousandBadElementsMakeAShortLog) {
    Json old = GameSave().ToJson();
    // Texts where numbers belong: each of the 1000 elements is dropped and counts as one change.
    old["listSkinOffer"] = std::vector<std::string>(1000, "x");
    LogCapture log;
    StartWith(old);
    EXPECT_EQ(save().listSkinOffer, std::vector<int32_t>{});
    // Of 1000 changes 900 are summed up, which leaves 100 written one by one. The 2 allows for the
    // summary line and the error that gives the total.
    EXPECT_LE(log.entries().size(), SaveRepairs::MaxNotes + 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "and 900 more changes"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "took 1000 changes to load"));
}

// Nothing the record reads nests that deep: what does is skipped, the rest kept.
TEST_F(DataLoaderTest, ValuesNestedThousandsOfLevelsDeepAreSkippedAndTheRestKept) {
    Json old = GameSave().ToJson();
    old["isNew"] = false;
    old["gold"] = 900;
    // The "@" texts are marks. They are exchanged for the deep values after dumping, so the test
    // never builds or dumps a deeply nested Json itself.
    old["listSkinOffer"] = {1, "@list"};
    old["listWeapon"] = Json::parse(R"([{"keyID": "axe", "isUnlock": true, "extra": "@object"}])");
    old["extra"] = "@list";
    std::string text = old.dump();
    const std::string list = std::string(50000, '[') + std::string(50000, ']');
    std::string object;
    // Each turn opens one more object. The "0" is the innermost value, and the 50000 braces after
    // it close them all.
    for (int i = 0; i < 50000; ++i) object += R"({"a":)";
    object += "0" + std::string(50000, '}');
    // A mark is searched with its quotes, so the whole JSON string gives way to a bare array or
    // object. Each search starts again from the front and still ends, because the inserted text
    // contains no mark.
    for (auto [mark, deep] : {std::pair{"\"@list\"", &list}, {"\"@object\"", &object}})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, std::string(mark).size(), *deep);

    StoredSettings::SetString("GameSave", text);
    LogCapture log;
    DataLoader::LoadData();
    EXPECT_EQ(save().gold, 900);
    EXPECT_TRUE(save().listWeapon->at(1).isUnlock);
    EXPECT_EQ(save().listSkinOffer, std::vector<int32_t>{1});
    // The record as a whole must be accepted; only its deep values are skipped.
    EXPECT_FALSE(log.Contains("not a JSON record"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "save listSkinOffer[1]"));
}

}  // namespace
