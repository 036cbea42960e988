/*
 * Drives the analytics front and compares the JSON records that end up in AnalyticsService's file.
 * The fixture puts one front in a world as a release build, and the tests call it through
 * FireBaseManager::me or let DataLoader reach it through its analytics pointer. Build flag,
 * platform, save, content and clock are process-wide, so what one test sets has to be put back or
 * set again before the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/AnalyticsService.h"
#include "services/FireBaseManager.h"

namespace {

// Reads the file afresh on each call, in the order the records were written. A file that doesn't
// exist gives an empty list, so a size check also catches events that were never sent.
std::vector<Json> Records() {
    std::vector<Json> records;
    std::ifstream in(AnalyticsService::path());
    for (std::string line; std::getline(in, line);) {
        // The time and session that lead every record are the service's own.
        Json record = Json::parse(line);
        record.erase("time");
        record.erase("session");
        records.push_back(record);
    }
    return records;
}

std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const Json& r : Records())
        if (r.contains("event")) names.push_back(r["event"]);
    return names;
}

// A release build on a desktop, with the front in its scene.
class FireBaseManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FireBaseManager::isDebugBuild = false;
        GameObject::Create("FireBaseManager")->AddComponent<FireBaseManager>();
        world.Frame();
    }
    // These statics outlive the fixture, and a save or a fixed clock left behind would change what
    // the next test sees.
    void TearDown() override {
        DataLoader::isLoaded = false;
        DataLoader::gameSave.reset();
        DataLoader::gameSave_BackUp.reset();
        GameContent::instance() = GameContent();
        SaveDate::SetClock(nullptr);
    }
    TestWorld world;
};

TEST_F(FireBaseManagerTest, TheFirstFrontIsSharedAndSurvivesSceneLoads) {
    FireBaseManager* first = FireBaseManager::me.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DataLoader::analytics(), first);
    Ref<GameObject> duplicate(GameObject::Create("FireBaseManager (2)"));
    duplicate->AddComponent<FireBaseManager>();
    SceneManager::Register("Elsewhere", [] {});
    world.LoadScene("Elsewhere");
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(FireBaseManager::me.get(), first);
    EXPECT_EQ(DataLoader::analytics(), first);

    // The result is checked after a frame has run. The shared pointer and DataLoader's pointer
    // must both be cleared, or later events would go through a dead object.
    Destroy(first->gameObject());
    world.Frame();
    EXPECT_FALSE(FireBaseManager::me);
    EXPECT_EQ(DataLoader::analytics(), nullptr);
}

TEST_F(FireBaseManagerTest, NothingLeavesADebugBuildOrTheEditor) {
    // OnSetUserProperty can throw without a save, so one is in place to make a missing file mean
    // that sending was held back.
    DataLoader::gameSave = std::make_shared<GameSave>();
    for (bool editor : {false, true}) {
        // Each pass meets just one of the two conditions: first a debug build on a player, then a
        // release build in the editor. Either must be enough by itself.
        FireBaseManager::isDebugBuild = !editor;
        Device::SetPlatform(editor ? RuntimePlatform::LinuxEditor : RuntimePlatform::LinuxPlayer);
        FireBaseManager& me = *FireBaseManager::me;
        me.post_event_start_session(1, 2, "Knife", 3);
        me.post_event_show_skin_offer();
        me.post_event_check_point(3, 10);
        me.PostLogEventNoParament("free_form");
        me.PostLogEventWithFloatParament("free_form", "value", 1.5f);
        me.OnSetUserProperty();
        me.OnSetProperty("days_played", 4);
    }
    Device::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(std::filesystem::exists(AnalyticsService::path()));
}

TEST_F(FireBaseManagerTest, CheckPointsExistOnlyFromOneToFifteen) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, nullptr},           {1, "check_point_01"}, {3, "check_point_03"},
        {15, "check_point_15"}, {16, nullptr},         {-1, nullptr}};
    std::vector<std::string> expected;
    for (auto [n, name] : cases) {
        // The offset ties each record to its case: 3 is sent with 603. Cases 0, 16 and -1 write
        // nothing, which makes the record for 3 the second one, index 1.
        FireBaseManager::me->post_event_check_point(n, 600 + n);
        if (name) expected.push_back(name);
    }
    EXPECT_EQ(EventNames(), expected);
    Json third = Records()[1];
    EXPECT_EQ(third["params"],
              Json::parse(R"([{"name":"time_stamp","type":"int64","value":603}])"));
}

TEST_F(FireBaseManagerTest, EventsCarryTheirParametersInOrderWithTheirKinds) {
    FireBaseManager& me = *FireBaseManager::me;
    me.post_event_zombie_upgrade("MoveSpeed", 2);
    me.post_event_skin_weapon_unlock("Axe", 4);
    me.post_event_end_session(12, 3, "Knife", 1, 5, 900, 2);
    me.post_event_ad_inters_trigger();
    // Five billion does not fit in 32 bits, so this fails if the amount is narrowed anywhere on
    // its way to the file.
    me.PostLogEventWithIntParament(FireBaseEvent::eco_gold_earned, FireBaseParams::amount,
                                   int64_t(5'000'000'000));
    me.PostLogEventWithFloatParament("free_form", "ratio", 0.5f);

    std::vector<Json> r = Records();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0], Json::parse(R"({"event":"play_battle_end","params":[
        {"name":"ability","type":"string","value":"MoveSpeed"},
        {"name":"level","type":"int64","value":2}]})"));
    EXPECT_EQ(r[1]["params"][1], Json::parse(R"({"name":"skin","type":"int64","value":4})"));
    std::vector<std::string> names;
    for (const Json& p : r[2]["params"]) names.push_back(p["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"play_time", "material", "weapon", "skin",
                                               "rank_user", "gold", "play_time_session"}));
    // An event without parameters has no params field at all, not an empty array.
    EXPECT_EQ(r[3], Json::parse(R"({"event":"ad_inter_trigger"})"));
    EXPECT_EQ(r[4]["params"][0]["value"].get<int64_t>(), 5'000'000'000);
    EXPECT_EQ(r[5]["params"][0]["type"], "double");
}

TEST_F(FireBaseManagerTest, UserPropertiesComeFromTheSaveAsText) {
    EXPECT_THROW(FireBaseManager::me->OnSetUserProperty(), std::runtime_error);  // no save yet
    auto save = std::make_shared<GameSave>();
    // Dates are day first. From 1 May 10:00:00 to 10 May 09:59:59 is one second short of nine
    // days, and the count is cut down to 8, not rounded.
    save->timeInstall = "01/05/2024 10:00:00";
    save->time = "10/05/2024 09:59:59";  // 8 whole days and a bit
    save->daysPlayed = 6;
    save->sessionCount = 11;
    save->playTime = 30;
    DataLoader::gameSave = save;
    FireBaseManager::me->OnSetUserProperty();
    std::vector<Json> r = Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], Json::parse(R"({"user_property":"retent_type","value":"8"})"));
    EXPECT_EQ(r[1], Json::parse(R"({"user_property":"days_played","value":"6"})"));
    EXPECT_EQ(r[2], Json::parse(R"({"user_property":"session_count","value":"11"})"));
    // The check_point property carries playTime, here 30, so it isn't held to the 1 to 15 range of
    // the check point events.
    EXPECT_EQ(r[3], Json::parse(R"({"user_property":"check_point","value":"30"})"));

    save->time = "soon";
    EXPECT_THROW(FireBaseManager::me->OnSetUserProperty(), std::runtime_error);
}

TEST_F(FireBaseManagerTest, LoadingANewSaveStartsTheSessionAndSetsTheProperties) {
    // With the clock standing still, no time passes between install and start, so retent_type
    // comes out as 0.
    SaveDate::SetClock([] { return SaveDate::Make(2024, 5, 10, 8, 0, 0); });
    WeaponData knife;
    knife.keyID = "knife";
    knife.nameWeapon = "Knife";
    knife.listSkin.resize(3);
    GameContent::instance().listWeapon = {knife};
    DataLoader::LoadData();
    std::vector<Json> r = Records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0]["event"], "start_session");
    EXPECT_EQ(r[0]["params"][2],
              Json::parse(R"({"name":"weapon","type":"string","value":"Knife"})"));
    EXPECT_EQ(r[1], Json::parse(R"({"user_property":"retent_type","value":"0"})"));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"start_session"});  // no end_session
}

}  // namespace
