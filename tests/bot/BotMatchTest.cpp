#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "app/AutoplayRunner.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/Property_CharSkin.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "scenes/MatchScene.h"
#include "scenes/ScreenScene.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"

namespace {

// The bot against two opponents on map 0, none waiting: a short match.
struct ShortMatch : TestWorld {
    explicit ShortMatch(uint64_t seed) : TestWorld(seed) { SetUp(3); }
    // A restart on the data folder of an earlier world.
    ShortMatch(uint64_t seed, const std::string& folder) : TestWorld(seed, folder) { SetUp(3); }
    // The count includes the bot, so 3 gives two opponents and 8 gives seven. It may run again on
    // the same world before the match, as the revive test does.
    void SetUp(int fighters) {
        std::string error;
        if (!GameContent::Load(ARENA_CONTENT_DIR, error)) ADD_FAILURE() << error;
        Data_Map& map = GameContent::instance().listMap[0];
        map.maxAI = map.amountAI = fighters;
        // These statics outlive a world. Without the reset, a second world in the same process
        // would start with the earlier world's save marked as loaded.
        DataLoader::isLoaded = false;
        DataLoader::gameSave = nullptr;
        DataLoader::gameSave_BackUp = nullptr;
        FireBaseManager::isDebugBuild = false;
        MatchScene::Register();
    }
    // The runner's seed stays 3, so between two matches played this way only the world's seed can
    // differ.
    AutoplayRunner::Result Play() {
        AutoplayRunner runner(engine(), pointer(), 3);
        return Play(runner);
    }
    AutoplayRunner::Result Play(AutoplayRunner& runner) {
        // Both overloads pass here, so this limit replaces whatever the caller had set on the
        // runner.
        runner.matchLimit = 240;
        auto r = runner.PlayMatch("FormGamePlay_0", true);
        EXPECT_TRUE(r.has_value());
        // A match without a result fails the test above but still returns a default Result, so the
        // caller never reads an empty optional.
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
    // The playTime of 1 shows this is the save's first match, so the best score can only be this
    // match's own gold.
    EXPECT_EQ(survival.bestCore, r.pointGold);
    if (r.won) {
        EXPECT_EQ(r.place, 0);
        EXPECT_EQ(survival.idMap, 1);  // the next map opened
        // Opening a map sets the best place to that map's last one, counted from 0: 50 fighters
        // would give 49.
        EXPECT_EQ(survival.top, GameContent::instance().listMap[1].amountAI - 1);
    } else {
        // Places count from 0 for the winner, so a loser has at least 1. The best place kept may
        // be better than this one but not worse.
        EXPECT_GE(r.place, 1);
        EXPECT_LE(survival.top, r.place);
    }
}

TEST(BotMatch, TheSameSeedPlaysTheSameMatch) {
    std::string first, second;
    {
        // Each world has its own block, so the first is destroyed before the second is built and
        // clears the statics.
        ShortMatch world(5);
        // Both lines are given the number 1, so a difference between them can only come from the
        // results.
        first = AutoplayRunner::Line(1, world.Play());
    }
    {
        ShortMatch world(5);
        second = AutoplayRunner::Line(1, world.Play());
    }
    EXPECT_EQ(first, second);
}

TEST(BotMatch, RevivesByVideoAndBooksTheTripledGold) {
    // A player who always watches: the revive video, then the x3 video.
    // Seven fierce opponents, those in a skin reaching twice as far, make a
    // death likely (most seeds give one); the first seed with one serves.
    for (uint64_t seed = 3; seed < 12; ++seed) {
        ShortMatch world(seed);
        // Replaces the constructor's 3 fighters. The content edits below must follow it, because
        // SetUp loads the content again.
        world.SetUp(8);
        auto& ai = GameContent::instance().listDataAI;
        ai[2] = ai[10];  // a new save meets temperament 2
        auto& skins = GameContent::instance().listCharSkin;
        // Starts at 1, so skin 0 keeps its own property and only fighters in another skin gain
        // reach.
        for (size_t i = 1; i < skins.size(); ++i) {
            skins[i].property = Property_CharSkin::Range;
            skins[i].valueProperty = 100;
        }
        AutoplayRunner runner(world.engine(), world.pointer(), seed);
        // Chances of 0 and 1 take the luck out of the answers, so the counts checked below are
        // exact.
        runner.answerer().chances.goldRevive = 0;
        runner.answerer().chances.videoRevive = 1;
        runner.answerer().chances.x3Video = 1;
        AutoplayRunner::Result r = world.Play(runner);
        ASSERT_FALSE(r.timedOut);
        // A match without a revive is no failure; the next seed gets a fresh world.
        if (r.videoRevives == 0) continue;
        EXPECT_EQ(r.videoRevives, 1) << "a video revive is the last one";
        EXPECT_EQ(r.goldRevives, 0);
        ASSERT_TRUE(r.x3);
        EXPECT_GT(r.pointGold, 0);
        // With x3 taken, 7 points of gold are booked as 21.
        EXPECT_EQ(r.goldBooked, 3 * r.pointGold);
        // One video for the revive and one for the tripled gold.
        EXPECT_EQ(DataLoader::gameSave->amountVideo, 2);
        // The next arena start pays it.
        ASSERT_TRUE(runner.ReachSaveMenu());
        // The save held no other gold, so the total equals the booked sum, and goldIcrease is back
        // at 0 once it is paid.
        EXPECT_EQ(DataLoader::gameSave->gold, r.goldBooked);
        EXPECT_EQ(DataLoader::gameSave->goldIcrease, 0);
        return;
    }
    // Reached only when all nine seeds, 3 to 11, went by without a video revive.
    FAIL() << "no seed gave the bot a death to revive from";
}

// A new save goes through the tutorial first, by the real screens; the
// arena's first match after it is then under way and the next match played
// is that one. A save that has done it plays no tutorial.
TEST(BotMatch, ANewSavePlaysTheTutorialFirstAndOnlyOnce) {
    ShortMatch world(6);
    ScreenScene::Register();
    AutoplayRunner runner(world.engine(), world.pointer(), 6);
    std::string line;
    ASSERT_TRUE(runner.PlayTutorial(true, line));
    EXPECT_EQ(line.rfind("tutorial: finished by every opponent down, kills 3, ", 0), 0u) << line;
    const GameSave& save = *DataLoader::gameSave;
    EXPECT_TRUE(save.isTutCompleted);
    EXPECT_EQ(save.idMode, 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "FormGamePlay_0");
    EXPECT_FALSE(GUIManager::instance->formGamePlay->isMainMenu) << "the first match runs";
    world.Play(runner);
    EXPECT_EQ(save.playTime, 2) << "the tutorial and the one match after it";
    ASSERT_TRUE(runner.PlayTutorial(true, line));
    EXPECT_EQ(line, "");
}

TEST(BotMatch, ARestartOnTheSameDataFolderShowsTheGoldAndRankTheRunEndedWith) {
    // The test makes the folder itself so that it outlasts the first world; mkdtemp writes the
    // final name into this string.
    std::string folder = (std::filesystem::temp_directory_path() / "arena-bot-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    int32_t gold = 0, rank = 0;
    std::string scene;
    {
        ShortMatch world(4, folder);
        AutoplayRunner runner(world.engine(), world.pointer(), 4);
        runner.answerer().chances.x3Video = 1;
        world.Play(runner);
        // Gold is paid on the way to this menu, so reading the save earlier would miss it.
        ASSERT_TRUE(runner.ReachSaveMenu());
        gold = DataLoader::gameSave->gold;
        rank = DataLoader::gameSave->rank;
        scene = SceneManager::activeSceneName();
        EXPECT_GT(gold, 0);
    }
    {
        // The constructor cleared the static save, so the values compared below have to come from
        // the folder.
        ShortMatch world(4, folder);
        world.LoadScene(scene);
        world.Step(0.1);
        ASSERT_TRUE(DataLoader::isLoaded);
        // The menu opens once the remote configuration is in, however long it takes.
        AutoplayRunner runner(world.engine(), world.pointer(), 4);
        ASSERT_TRUE(runner.ReachSaveMenu());
        EXPECT_EQ(DataLoader::gameSave->gold, gold);
        EXPECT_EQ(DataLoader::gameSave->rank, rank);
        GUIManager* gui = GUIManager::instance.get();
        ASSERT_TRUE(gui && gui->formGamePlay && gui->formGamePlay->txt_Gold);
        EXPECT_EQ(gui->formGamePlay->txt_Gold->text, std::to_string(gold));
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
