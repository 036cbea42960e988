#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/AutoplayRunner.h"
#include "bot/WeaponShopper.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "scenes/MatchScene.h"
#include "services/FireBaseManager.h"

// Before its match the player with plenty of gold buys the weapons after
// its best one by one, in list order, through the shop: each costs exactly
// its price and the last one bought is the one it fights with.
TEST(WeaponShopper, BuysTheNextWeaponsInOrderBeforeAMatch) {
    TestWorld world(5);
    std::string error;
    ASSERT_TRUE(GameContent::Load(ARENA_CONTENT_DIR, error)) << error;
    GameContent::instance().gameManager.isCheatGold = true;
    Data_Map& map = GameContent::instance().listMap[0];
    map.maxAI = map.amountAI = 2;
    DataLoader::isLoaded = false;
    DataLoader::gameSave = nullptr;
    DataLoader::gameSave_BackUp = nullptr;
    FireBaseManager::isDebugBuild = false;
    MatchScene::Register();

    AutoplayRunner runner(world.engine(), world.pointer(), 5);
    runner.skinShopper().chances = {0, 0};  // only weapons are bought
    runner.matchLimit = 1;  // the shopping is what is looked at
    ASSERT_TRUE(runner.PlayMatch("FormGamePlay_0", true).has_value());
    const GameSave& save = *DataLoader::gameSave;
    const auto& weapons = GameContent::instance().listWeapon;
    const int owned = WeaponShopper::owned();
    ASSERT_GE(owned, 3) << "gold for every weapon";
    int64_t prices = 0;
    for (int i = 0; i < int(weapons.size()); ++i) {
        EXPECT_EQ(save.listWeapon->at(size_t(i)).isUnlock, i < owned) << "in order: " << i;
        if (i > 0 && i < owned) prices += weapons[size_t(i)].costUnlock;
    }
    EXPECT_EQ(save.idWeapon, owned - 1);
    EXPECT_EQ(DataLoader::idWeaponBest, owned - 1);
    EXPECT_EQ(99999 - save.gold, prices);
}
