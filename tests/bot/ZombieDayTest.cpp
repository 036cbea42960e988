/*
 * Plays two Zombie City days in a row through one ZombieCityRunner and compares each returned
 * result with the save the day left behind. ShortDays loads the content, shrinks the days and
 * clears the static save state before the runner exists. ExpectBooked accepts a won day as well as
 * a lost one, so the test does not depend on how the fights end. The second day starts from the
 * save of the first, so their order matters.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "TestWorld.h"
#include "app/ZombieCityRunner.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "scenes/MatchScene.h"
#include "services/FireBaseManager.h"

namespace {

// The first two Zombie City days cut to a few zombies each.
struct ShortDays : TestWorld {
    static constexpr int kZombies = 4;
    explicit ShortDays(uint64_t seed) : TestWorld(seed) {
        std::string error;
        if (!GameContent::Load(ARENA_CONTENT_DIR, error)) ADD_FAILURE() << error;
        for (Data_Level& day : GameContent::instance().listDataLevel[0].listLevel) {
            day.amountEnemy = kZombies;
            day.maxEnemyExist = 3;
        }
        // These pointers are static and outlive a test, so a save left by an earlier test in the
        // same process could otherwise pass for the fresh one the first day expects.
        DataLoader::isLoaded = false;
        DataLoader::gameSave = nullptr;
        DataLoader::gameSave_BackUp = nullptr;
        FireBaseManager::isDebugBuild = false;
        MatchScene::Register();
    }
};

// Kills seen and the day the save moved to tell the same story.
void ExpectBooked(const ZombieCityRunner::Result& r, int dayBefore) {
    // A failed ASSERT returns from this helper only; the calling test goes on with its own checks.
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.day, dayBefore);
    if (r.won) {
        EXPECT_EQ(r.kills, ShortDays::kZombies) << "a day is won when every zombie is down";
        EXPECT_EQ(r.zombieLevel, dayBefore + 1);
        EXPECT_EQ(DataLoader::gameSave->zombie_level_old, dayBefore + 1);
    } else {
        EXPECT_LT(r.kills, ShortDays::kZombies);
        EXPECT_EQ(r.zombieLevel, dayBefore) << "a lost day is played again";
    }
}

TEST(ZombieDay, TheBotUnlocksPlaysAndBooksADayThenBuysAndTakesAnAbilityForTheNext) {
    ShortDays world(6);
    ZombieCityRunner runner(world.engine(), world.pointer(), 6);
    runner.dayLimit = 240;
    // A fresh save: the mode is locked and its first day has no panel.
    std::optional<ZombieCityRunner::Result> first = runner.PlayDay(true);
    ASSERT_TRUE(first);
    ASSERT_TRUE(DataLoader::gameSave->unlockZombieCity);
    EXPECT_EQ(first->upgrades, 0);
    EXPECT_TRUE(first->ability.empty());
    ExpectBooked(*first, 0);
    EXPECT_GT(first->goldBooked, 0) << "every day pays";
    EXPECT_EQ(ZombieCityRunner::ReadCareer().gold, first->goldBooked)
        << "a fresh save holds the first day's pay and nothing else";
    EXPECT_EQ(DataLoader::gameSave->playTime_ZombieCity, 1);

    DataLoader::gameSave->gold = 100;
    // The first day may have been won or lost, so its outcome is read back here, not assumed to be
    // 1.
    const int dayBefore = DataLoader::gameSave->zombie_level;
    std::optional<ZombieCityRunner::Result> second = runner.PlayDay(true);
    ASSERT_TRUE(second);
    ExpectBooked(*second, dayBefore);
    EXPECT_FALSE(second->ability.empty()) << "the offer is taken by video";
    const auto& levels = DataLoader::gameSave->updateProperty;
    EXPECT_GT(second->upgrades, 1) << "100 gold pays for more than the cheapest level";
    // The first day bought nothing, so the sum of all property levels is what the second day
    // bought.
    EXPECT_EQ(std::accumulate(levels.begin(), levels.end(), 0), second->upgrades);
}

}  // namespace
