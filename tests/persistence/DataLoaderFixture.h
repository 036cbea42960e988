/*
 * Gives the save-loading tests a small, known set of game content, a clock they can move and a
 * recorder for analytics calls. The loader, its content and its clock are static, so SetUp
 * installs all of them and TearDown puts them back; otherwise one test's state would reach the
 * next. A test usually stores a record with StartWith, which also loads it, then looks at the
 * record in memory through save or at the written one through StoredOnDisk.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "platform/storage/StoredSettings.h"

// Keeps the calls as lines of text in the order they came, so a test can compare order and
// arguments at once. A failing user-property call throws before it is noted and so leaves no line.
struct AnalyticsProbe : SessionAnalytics {
    std::vector<std::string> calls;
    bool failUserProperties = false;
    void post_event_start_session(int32_t play_time, int32_t material, const std::string& weapon,
                                  int32_t skin) override {
        calls.push_back("start_session " + std::to_string(play_time) + " " +
                        std::to_string(material) + " " + weapon + " " + std::to_string(skin));
    }
    void OnSetUserProperty() override {
        if (failUserProperties) throw std::runtime_error("service down");
        calls.push_back("user properties");
    }
};

// Each of the three skins gets the same number of white colours, so a test can tell a colour taken
// from a save from an untouched one.
inline WeaponData Weapon(const std::string& key, const std::string& name, int colours) {
    WeaponData w;
    w.keyID = key;
    w.nameWeapon = name;
    for (int i = 0; i < 3; ++i)
        w.listSkin.push_back({std::vector<Color>(colours, Color::white()), ""});
    return w;
}

// Design lists small enough to read: three weapons of three skins, three
// character skins, three maps and a palette of five colours.
class DataLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reads the member at each call, so a test may change `now` before loading. The function
        // holds a pointer to this fixture, which is why TearDown has to remove it.
        SaveDate::SetClock([this] { return now; });
        GameContent content;
        content.listWeapon = {Weapon("knife", "Knife", 3), Weapon("axe", "Axe", 2),
                              Weapon("bow", "Bow", 2)};
        for (const char* key : {"plain", "ninja", "chef"}) {
            Data_CharSkin skin;
            skin.keyID = key;
            content.listCharSkin.push_back(skin);
        }
        content.listMap.resize(3);
        content.gameManager.listColors.assign(5, Color::red());
        content.gameManager.listColorsChar.assign(5, Color::blue());
        // Three ranks, two cities of five days, twelve abilities, four
        // properties of three upgrades each.
        content.gameManager.amountExp_NextRank = {10, 20, 30};
        content.gameManager.MAX_DAY = 5;
        content.listDataLevel.assign(2, Data_ListLevel{std::vector<Data_Level>(5)});
        content.listAbility.resize(12);
        Data_Property property;
        property.costUpgrade = {10, 20, 30};
        content.listProperty.assign(4, property);
        // Has to be in place before a test calls LoadData, which fits the saved record to these
        // lists.
        GameContent::instance() = content;
        Forget();
        DataLoader::SetAnalytics(&probe);
    }
    void TearDown() override {
        Forget();
        DataLoader::SetAnalytics(nullptr);
        GameContent::instance() = GameContent();
        SaveDate::SetClock(nullptr);
    }
    // Stands in for a restart of the program. While isLoaded is set, LoadData does nothing, so a
    // test that loads a second time has to call this first.
    static void Forget() {
        DataLoader::isLoaded = false;
        DataLoader::gameSave.reset();
        DataLoader::gameSave_BackUp.reset();
        DataLoader::idWeaponBest = 0;
    }
    // A record as an earlier run left it, then a new start.
    void StartWith(const Json& stored) {
        StoredSettings::SetString("GameSave", stored.dump());
        DataLoader::LoadData();
    }
    Json StoredOnDisk() {
        // Opens the store again from its folder, so that the check is on what was written there.
        StoredSettings::Open(world.dataFolder());
        return Json::parse(StoredSettings::GetString("GameSave"));
    }
    GameSave& save() { return *DataLoader::gameSave; }

    TestWorld world;
    LocalDateTime now = SaveDate::Make(2024, 5, 10, 8, 0, 0);
    AnalyticsProbe probe;
};
