/*
 * Checks how a stored record is loaded, matched against the current game content, repaired and
 * written back. The tests put JSON into the stored settings, start the loader at a fixed time,
 * then compare the save in memory, the record on disk, the weapon colours in GameContent, the log
 * and the calls noted by the probe. The loader keeps static state and loads once per run, so a
 * second start inside one test needs Forget first.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DataLoaderFixture.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "platform/engine/LogCapture.h"
#include "platform/storage/StoredSettings.h"

namespace {

TEST_F(DataLoaderTest, AFirstStartBuildsAFreshRecordAndWritesIt) {
    // Capturing starts before the load, so the empty log checked later covers all of it.
    LogCapture log;
    DataLoader::LoadData();
    EXPECT_TRUE(DataLoader::isLoaded);
    EXPECT_TRUE(save().isNew);
    // The first start leaves the session count at 0; later starts add one.
    EXPECT_EQ(save().sessionCount, 0);
    EXPECT_EQ(save().daysPlayed, 1);
    EXPECT_EQ(StoredSettings::GetInt("Vibrate"), 1);
    EXPECT_EQ(probe.calls,
              (std::vector<std::string>{"start_session 0 3 Knife 1", "user properties"}));
    // The backup is the same object as the save, not a copy, so a change to one shows in both.
    EXPECT_EQ(DataLoader::gameSave_BackUp, DataLoader::gameSave);

    // Read back from storage, which shows that loading also wrote the record and did not just
    // build it in memory.
    Json stored = StoredOnDisk();
    EXPECT_EQ(stored["time"], "10/05/2024 08:00:00");
    EXPECT_EQ(stored["gameMode"].size(), 3u);
    EXPECT_EQ(stored["listWeapon"].size(), 3u);
    EXPECT_EQ(stored["listCharSkin"].size(), 3u);
    EXPECT_TRUE(stored["listWeapon"][0]["isUnlock"].get<bool>());
    EXPECT_FALSE(stored["listWeapon"][1]["isUnlock"].get<bool>());
    // Skin 0 of every weapon now wears the new record's black.
    EXPECT_EQ(GameContent::instance().listWeapon[2].listSkin[0].listColor[1], Color::black());
    EXPECT_TRUE(log.entries().empty());

    DataLoader::LoadData();  // once per run
    // The second call reports nothing, so the probe still holds the two calls of the first.
    EXPECT_EQ(probe.calls.size(), 2u);
}

// One stored time and one start time. The stored day count is 7 in each case, so daysPlayed is 7
// or 8, and timeMoves says whether the saved time becomes the start time.
struct DayCase {
    const char* name;
    LocalDateTime stored, now;
    int daysPlayed;
    bool timeMoves;
};
void PrintTo(const DayCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the loader fixture with GoogleTest's parameter interface, which is how an existing fixture
// gets parameters.
class DataLoaderDays : public DataLoaderTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DataLoaderDays, ALaterStartCountsTheSessionAndNewDays) {
    const DayCase& c = GetParam();
    // Starting from a full default record means that only the fields changed below differ from a
    // fresh one.
    Json old = GameSave().ToJson();
    old["isNew"] = false;
    old["time"] = SaveDate::Format(c.stored);
    old["sessionCount"] = 4;
    old["daysPlayed"] = 7;
    now = c.now;
    // With the key removed, its absence after the load shows that a later start does not write the
    // vibration default again.
    StoredSettings::DeleteKey("Vibrate");
    StartWith(old);
    EXPECT_EQ(save().sessionCount, 5);
    EXPECT_EQ(save().daysPlayed, c.daysPlayed);
    // The saved time stays put within a day and moves only when a new day is counted.
    EXPECT_EQ(save().time, SaveDate::Format(c.timeMoves ? c.now : c.stored));
    EXPECT_FALSE(StoredSettings::HasKey("Vibrate"));
}

// Calendar dates decide, not elapsed hours: nearly 24 hours within one date count nothing, while
// two hours across midnight count a day. A gap of a week still adds one, and an earlier clock adds
// none and leaves the saved time alone.
INSTANTIATE_TEST_SUITE_P(
    Starts, DataLoaderDays,
    ::testing::Values(DayCase{"SameDay", SaveDate::Make(2024, 5, 10, 0, 0, 1),
                              SaveDate::Make(2024, 5, 10, 23, 59, 59), 7, false},
                      DayCase{"NextDay", SaveDate::Make(2024, 5, 10, 23, 0, 0),
                              SaveDate::Make(2024, 5, 11, 1, 0, 0), 8, true},
                      DayCase{"AcrossTheYear", SaveDate::Make(2024, 12, 31, 23, 59, 0),
                              SaveDate::Make(2025, 1, 1, 0, 1, 0), 8, true},
                      DayCase{"AWeekLaterCountsOnce", SaveDate::Make(2024, 5, 1, 12, 0, 0),
                              SaveDate::Make(2024, 5, 8, 12, 0, 0), 8, true},
                      DayCase{"ClockTurnedBack", SaveDate::Make(2024, 5, 11, 9, 0, 0),
                              SaveDate::Make(2024, 5, 10, 9, 0, 0), 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataLoaderTest, WeaponProgressFollowsTheKeysOfTheCurrentList) {
    // An older version: "sword" is gone from the list, "bow" is new, and the
    // stored entries sit at other indexes than today.
    Json old = GameSave().ToJson();
    old["isNew"] = false;
    old["idWeapon"] = 1;
    // The stored positions do not match the current knife, axe, bow. Knife moves from 1 to 0, axe
    // from 2 and 3 to 1, sword is dropped and bow has no stored entry.
    old["listWeapon"] = Json::parse(R"([
        {"id": 0, "keyID": "sword", "isUnlock": true, "amountVideAds": 9, "listUnlock": [0, 1, 2, 3]},
        {"id": 1, "keyID": "knife", "isUnlock": false, "listUnlock": [],
         "listColor": [{"x": 0.1, "y": 0.2, "z": 0.3}, {"x": 1, "y": 1, "z": 1}, {"x": 0, "y": 0, "z": 1}]},
        {"id": 2, "keyID": "axe", "isUnlock": false, "amountVideAds": 1},
        {"id": 3, "keyID": "axe", "isUnlock": true, "isBuy": true, "amountVideAds": 2,
         "listUnlock": [0, 2], "listColor": [{"x": 0.5, "y": 0.25, "z": 0}, {"x": 0, "y": 1, "z": 0}]}
    ])");
    StartWith(old);

    const auto& list = *save().listWeapon;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].keyID, "knife");
    EXPECT_TRUE(list[0].isUnlock && list[0].isBuy);                  // weapon 0 is always open
    EXPECT_EQ(list[0].listUnlock, (std::vector<int32_t>{0, 1, 2}));  // empty stored list ignored
    EXPECT_EQ(list[1].keyID, "axe");  // the later of two matches wins
    EXPECT_TRUE(list[1].isUnlock);
    EXPECT_FALSE(list[1].isBuy);  // only unlock, videos, colours and skins carry over
    EXPECT_EQ(list[1].amountVideAds, 2);
    EXPECT_EQ(list[1].listUnlock, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(list[2].keyID, "bow");
    EXPECT_FALSE(list[2].isUnlock || list[2].isBuy);
    // A weapon without a stored entry starts shut and with no videos watched.
    EXPECT_EQ(list[2].amountVideAds, 0);
    // Of knife at 0 and axe at 1, both open, the higher index is the best weapon.
    EXPECT_EQ(DataLoader::idWeaponBest, 1);
    EXPECT_EQ(probe.calls.front(), "start_session 0 3 Axe 1");

    const auto& design = GameContent::instance().listWeapon;
    // The stored x, y and z become red, green and blue with alpha 1, and they are written into the
    // content's own skin 0.
    EXPECT_EQ(design[0].listSkin[0].listColor[0], Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(design[1].listSkin[0].listColor[0], Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(design[1].listSkin[1].listColor[0], Color::white());  // other skins untouched
}

TEST_F(DataLoaderTest, AShortColourListIsPaddedAndEveryLaterWeaponKeepsItsColours) {
    Json old = GameSave().ToJson();
    // Knife brings one colour where its skin has three; axe comes after it, so a load that stopped
    // at the short list would leave axe without its green.
    old["listWeapon"] = Json::parse(R"([
        {"keyID": "knife", "listColor": [{"x": 1, "y": 0, "z": 0}]},
        {"keyID": "axe", "listColor": [{"x": 0, "y": 1, "z": 0}, {"x": 0, "y": 1, "z": 0}]}
    ])");
    LogCapture log;
    StartWith(old);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "?"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "listWeapon[0].listColor: 1 colours for its 3"));
    const auto& design = GameContent::instance().listWeapon;
    EXPECT_EQ(design[0].listSkin[0].listColor[0], Color::red());
    // The stored colour keeps its place and the missing ones are filled with black.
    EXPECT_EQ(design[0].listSkin[0].listColor[2], Color::black());
    EXPECT_EQ(design[1].listSkin[0].listColor[0], Color::green());
    // The padding also reaches the save, so the next record written holds all three colours.
    EXPECT_EQ(save().listWeapon->at(0).listColor->size(), 3u);
    EXPECT_TRUE(DataLoader::isLoaded);
}

TEST_F(DataLoaderTest, IndexesPastTheirListsComeBackIntoRange) {
    Json old = GameSave().ToJson();
    // Each of these indexes lies beyond its list; idWeapon 9, for example, meets a list of three.
    old["idWeapon"] = 9;
    old["idSkin"] = 7;
    old["idMaterial"] = 42;
    old["idCharSkin"] = 30;
    old["gameMode"] = Json::parse(R"([
        {"id": 0, "name": "Videra RE", "bestCore": 12, "top": 3, "idMap": 0},
        {"id": 1, "name": "Survival", "bestCore": 40, "top": 2, "idMap": 5},
        {"id": 2, "name": "Zombie City", "bestCore": 7, "top": 1, "idMap": 1}
    ])");
    // These entries are out of order and carry ids that do not fit: chef has id 4 but sits at
    // index 2 of the current list.
    old["listCharSkin"] = Json::parse(R"([
        {"id": 4, "keyID": "chef", "isUnlock": true, "isBuy": false, "amountVideAds": 1,
         "play1Game_Unlock1Time": true},
        {"id": 0, "keyID": "plain", "isUnlock": false, "isBuy": false}
    ])");
    LogCapture log;
    StartWith(old);

    // An index out of range goes to a fixed fallback rather than to the nearest end: weapon 9
    // becomes 0, not 2. Skin and material fall back to 1 and 3.
    EXPECT_EQ(save().idWeapon, 0);
    EXPECT_EQ(save().idSkin, 1);
    EXPECT_EQ(save().idMaterial, 3);
    EXPECT_EQ(save().idCharSkin, 0);
    // Each warning names the field with its stored value, so the old index can still be found
    // after the repair.
    for (const char* field :
         {"idWeapon: 9", "idSkin: 7", "idMaterial: 42", "idCharSkin: 30", "gameMode[1].idMap: 5"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, field)) << field;

    const auto& modes = *save().gameMode;
    EXPECT_EQ(modes[0].idMap, 2);  // "Videra RE" always plays map 2
    EXPECT_EQ(modes[0].bestCore, 12);
    // Only the map is reset; the other values of the same record stay as stored.
    EXPECT_EQ(modes[1].idMap, 0);
    EXPECT_EQ(modes[1].top, 2);
    EXPECT_EQ(modes[2].idMap, 1);
    EXPECT_EQ(modes[2].name, "Zombie City");

    const auto& skins = *save().listCharSkin;
    // Skin 0 is always open, although it was stored as shut.
    EXPECT_TRUE(skins[0].isUnlock && skins[0].isBuy);
    // Ninja has no stored entry, so it stays shut.
    EXPECT_FALSE(skins[1].isUnlock);
    EXPECT_TRUE(skins[2].isUnlock && skins[2].play1Game_Unlock1Time);
    // The id is rewritten to the position in the current list, 4 to 2 here.
    EXPECT_EQ(skins[2].id, 2);
    EXPECT_EQ(skins[2].amountVideAds, 1);
}

TEST_F(DataLoaderTest, ABoughtSkinStaysOwnedAndAVideoCountIsNotNegative) {
    Json old = GameSave().ToJson();
    // Two contradictions: a count below zero, and a skin that is bought but not unlocked.
    old["listCharSkin"] = Json::parse(R"([
        {"keyID": "ninja", "isUnlock": false, "isBuy": false, "amountVideAds": -3},
        {"keyID": "chef", "isUnlock": false, "isBuy": true}
    ])");
    LogCapture log;
    StartWith(old);
    const auto& skins = *save().listCharSkin;
    // The purchase outweighs the shut flag, so the skin is opened.
    EXPECT_TRUE(skins[2].isUnlock) << "paid for";
    EXPECT_EQ(skins[1].amountVideAds, 0);
    // Warnings use the index in the current list: chef was stored at 1 but is reported as 2.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "listCharSkin[2].isUnlock"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "listCharSkin[1].amountVideAds"));
}

TEST_F(DataLoaderTest, TheFirstSkinIndexPastTheListIsTheListLength) {
    Json old = GameSave().ToJson();
    // The list holds three skins, so 3 is the first index outside it. A check with "greater than"
    // instead of "not less than" would let it through.
    old["idCharSkin"] = 3;
    StartWith(old);
    EXPECT_EQ(save().idCharSkin, 0);
    // Clears the loaded state so that the next start really loads again; the later index 2 is the
    // last valid one and must be kept.
    Forget();
    old["idCharSkin"] = 2;
    StartWith(old);
    EXPECT_EQ(save().idCharSkin, 2);
}

TEST_F(DataLoaderTest, AnUnreadableRecordIsKeptAndPlayGoesOnFresh) {
    // The brackets are balanced, so only the depth is the trouble: a parser that recurses once per
    // level could run out of stack here.
    const std::string deep =
        "{\"gold\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // A cut-off object, an array, a string and the deep nesting. The middle two parse, but they
    // are not objects and so cannot be a record.
    for (const std::string& text : {std::string("{\"gold\": 5000, \"listWeapon\": ["),
                                    std::string("[1, 2]"), std::string("\"GameSave\""), deep}) {
        SCOPED_TRACE(text.substr(0, 40));
        Forget();
        // Emptied in each round, because all texts are kept under the same key, made from the
        // fixed start time.
        StoredSettings::DeleteAll();
        StoredSettings::SetString("GameSave", text);
        LogCapture log;
        DataLoader::LoadData();
        // The unreadable text is kept unchanged under a key of its own before the fresh record
        // takes the normal one.
        EXPECT_EQ(StoredSettings::GetString("GameSave_unreadable_20240510080000"), text);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "GameSave_unreadable_20240510080000"));
        // Nothing is salvaged from the broken text: the gold of 5000 in the first case is not
        // taken over.
        EXPECT_EQ(save().gold, 0);
        EXPECT_EQ(StoredOnDisk()["gold"], 0);
        EXPECT_EQ(StoredSettings::GetString("GameSave_unreadable_20240510080000"), text);
    }
}

TEST_F(DataLoaderTest, AStoredNullIsAFreshRecordWithoutComplaint) {
    StoredSettings::SetString("GameSave", "null");
    LogCapture log;
    DataLoader::LoadData();
    EXPECT_TRUE(save().isNew);
    EXPECT_TRUE(log.entries().empty());
    // The stored null has been replaced by a written JSON object.
    EXPECT_EQ(StoredSettings::GetString("GameSave").front(), '{');
}

TEST_F(DataLoaderTest, DatesThatDoNotParseAreTakenAsNow) {
    Json old = GameSave().ToJson();
    old["isNew"] = false;
    old["daysPlayed"] = 3;
    // The parts are in another order than day/month/year and the seconds are missing.
    old["time"] = "2024-05-01 10:00";
    old["timeQuit"] = 17;  // wrong kind: keeps the fresh record's now
    // The shape is right but the date does not exist, so matching the format alone is not enough.
    old["timeOfflineEarning"] = "31/02/2024 10:00:00";
    LogCapture log;
    StartWith(old);
    EXPECT_EQ(save().time, "10/05/2024 08:00:00");
    EXPECT_EQ(save().timeOfflineEarning, "10/05/2024 08:00:00");
    EXPECT_EQ(save().daysPlayed, 3);  // today is not after "now"
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "save time: \"2024-05-01 10:00\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "timeOfflineEarning"));
}

TEST_F(DataLoaderTest, AFailingUserPropertyCallIsLoggedAndLoadingGoesOn) {
    probe.failUserProperties = true;
    LogCapture log;
    DataLoader::LoadData();
    EXPECT_TRUE(log.Contains("Lỗi FireBaseManager.me.OnSetUserProperty"));
    EXPECT_TRUE(DataLoader::isLoaded);
    // The failing call leaves no entry, which leaves only start_session; the failure did not undo
    // it.
    EXPECT_EQ(probe.calls.size(), 1u);  // start_session went out first
}

TEST_F(DataLoaderTest, SavingWithoutARecordFallsBackToTheBackupOrAFreshOne) {
    DataLoader::LoadData();
    save().gold = 77;
    DataLoader::SaveGame();
    {
        LogCapture log;
        // Only this reference is dropped. The backup still owns the same record, so the gold of 77
        // survives.
        DataLoader::gameSave.reset();
        DataLoader::SaveGame();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "gameSave bị null, backup thành công"));
        EXPECT_EQ(StoredOnDisk()["gold"], 77);
    }
    {
        LogCapture log;
        DataLoader::gameSave.reset();
        // With both references gone nothing is left to restore, and saving must build a fresh
        // record with gold 0.
        DataLoader::gameSave_BackUp.reset();
        DataLoader::SaveGame();
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "gameSave bị null, backup ko thành công. Reset data"));
        EXPECT_EQ(StoredOnDisk()["gold"], 0);
        // The fresh record becomes the backup too, so the next lost save can be recovered again.
        EXPECT_EQ(DataLoader::gameSave_BackUp, DataLoader::gameSave);
    }
}

}  // namespace

// Weapons opened out of order, and a shut weapon equipped, are no purchase
// the shop allows: kept as stored, each logged.
TEST_F(DataLoaderTest, WeaponsOpenOutOfOrderAreKeptAndLogged) {
    Json old = GameSave().ToJson();
    old["isNew"] = false;
    // Equips the axe, which the list below stores as shut.
    old["idWeapon"] = 1;
    old["listWeapon"] = Json::parse(R"([
        {"keyID": "knife", "isUnlock": true},
        {"keyID": "axe", "isUnlock": false},
        {"keyID": "bow", "isUnlock": true, "isBuy": true}
    ])");
    LogCapture log;
    StartWith(old);
    EXPECT_TRUE(save().listWeapon->at(2).isUnlock);
    // The best weapon is the highest open index, even with a shut one below it.
    EXPECT_EQ(DataLoader::idWeaponBest, 2);
    EXPECT_EQ(save().idWeapon, 1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "weapon 2 (Bow) is open while weapon 1 (Axe) is shut"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the equipped weapon 1 (Axe) is shut"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "changes to load")) << "nothing was repaired";
}
