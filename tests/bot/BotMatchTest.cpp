#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "app/AutoplayRunner.h"
#include "match/MatchScene.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "services/FireBaseManager.h"

namespace {

// The bot against two opponents on map 0, none waiting: a short match.
struct ShortMatch : TestWorld {
    explicit ShortMatch(uint64_t seed) : TestWorld(seed) {
        std::string error;
        if (!GameContent::Load(ARENA_CONTENT_DIR, error)) ADD_FAILURE() << error;
        Data_Map& map = GameContent::instance().listMap[0];
        map.maxAI = map.amountAI = 3;
        DataLoader::isLoaded = false;
        DataLoader::gameSave = nullptr;
        DataLoader::gameSave_BackUp = nullptr;
        FireBaseManager::isDebugBuild = false;
        MatchScene::Register();
    }
    AutoplayRunner::Result Play() {
        AutoplayRunner runner(engine(), pointer(), 3);
        runner.matchLimit = 240;
        auto r = runner.PlayMatch("FormGamePlay_0", true);
        EXPECT_TRUE(r.has_value());
        return r.value_or(AutoplayRunner::Result{});
    }
};

TEST(BotMatch, EndsByItsEndRuleWithPlaceKillsAndRecordsThatAgree) {
    ShortMatch world(11);
    AutoplayRunner::Result r = world.Play();
    ASSERT_FALSE(r.timedOut);
    // The runner has left the results, which booked the match in the save.
    const GameSave& save = *DataLoader::gameSave;
    const GameMode_Save& survival = (*save.gameMode)[1];
    EXPECT_EQ(r.level, r.kills) << "every arena kill is a level";
    EXPECT_EQ(save.playTime, 1);
    EXPECT_EQ(survival.bestCore, r.pointGold);
    if (r.won) {
        EXPECT_EQ(r.place, 0);
        EXPECT_EQ(survival.idMap, 1);  // the next map opened
        EXPECT_EQ(survival.top, GameContent::instance().listMap[1].amountAI - 1);
    } else {
        EXPECT_GE(r.place, 1);
        EXPECT_LE(survival.top, r.place);
    }
}

TEST(BotMatch, TheSameSeedPlaysTheSameMatch) {
    std::string first, second;
    {
        ShortMatch world(5);
        first = AutoplayRunner::Line(1, world.Play());
    }
    {
        ShortMatch world(5);
        second = AutoplayRunner::Line(1, world.Play());
    }
    EXPECT_EQ(first, second);
}

}  // namespace
