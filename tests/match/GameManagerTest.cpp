/*
 * Drives the match rules through GameManager: who is on the field at the start, how a match ends,
 * and how gold is paid and stored. Each test builds a MatchWorld, edits the save or the map first
 * where the start depends on it, calls the rule directly and reads the result from the fighters,
 * the popup or the stored save. The end tests also listen to the day-ended event, since a second
 * end must neither raise it again nor replace the first result.
 */
#include <gtest/gtest.h>

#include <set>

#include "MatchWorld.h"
#include "match/AllNodes.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/Leader.h"
#include "match/MatchEvents.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Subscription.h"
#include "platform/json/Json.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/StoredSettings.h"
#include "screens/GUIManager.h"
#include "screens/Popup_EndGame.h"

namespace {

// Starts at 1 because the player holds index 0 in the character list.
std::vector<Leader*> Opponents(GUIManager& gui) {
    std::vector<Leader*> out;
    for (size_t i = 1; i < gui.listAllChar.size(); ++i)
        out.push_back(gui.listAllChar[i]->leader.get());
    return out;
}

TEST(StartGame, TenFightersOfThirtyLeaveTwentyWaiting) {
    MatchWorld world("FormGamePlay_1");
    (*world.save().gameMode)[1].idMap = 1;
    // This is a reference into the manager's own list, so the edits reach StartGame, which must
    // come after them.
    Data_Map& map = world.gm().listMap[1];
    map.maxAI = 10;
    map.amountAI = 30;
    world.gm().StartGame();
    auto opponents = Opponents(world.gui());
    // The ten on the field include the player, which leaves 9 opponents, and 30 - 10 = 20 wait
    // their turn.
    ASSERT_EQ(opponents.size(), 9u);
    EXPECT_EQ(world.gm().amountAIWait, 20);
    for (size_t k = 0; k < opponents.size(); ++k) {
        // Ranks are handed out downward, from 28 for the first opponent to 20 for the ninth. The
        // number in the object's name is one higher, from 29 to 21.
        EXPECT_EQ(opponents[k]->idTopPlayer, 28 - static_cast<int>(k));
        EXPECT_EQ(opponents[k]->idChar, static_cast<int>(k) + 1);
        EXPECT_EQ(opponents[k]->idCharKillBy, -1);
        EXPECT_NE(opponents[k]->idMaterial, world.player().idMaterial);
        EXPECT_EQ(opponents[k]->gameObject()->name(),
                  "Leader_" + std::to_string(29 - k) + "_" + opponents[k]->namePlayer);
    }
    std::set<std::string> names;
    for (Leader* o : opponents) names.insert(o->namePlayer);
    EXPECT_EQ(names.size(), opponents.size());
    EXPECT_NE(names.count(world.gm().listName.back()), 1u);  // the last name is never drawn
}

TEST(StartGame, ANewPlayerMeetsNormalCalmOpponentsAndAGoodOneMeetsTheMap) {
    struct Case {
        int videraTop, survivalBest;
        // Either record is enough to count as doing well: a top place of 4 in the first mode, or a
        // best of 4 in the second. A best of 3 with a top place of 9 is not.
        bool doneWell;
    } cases[] = {{9, 0, false}, {9, 3, false}, {4, 0, true}, {9, 4, true}};
    for (const Case& c : cases) {
        MatchWorld world;
        auto& modes = *world.save().gameMode;
        modes[0].top = c.videraTop;
        modes[1].bestCore = c.survivalBest;
        world.save().rank = 3;  // start-bigger chance 105%: every opponent when allowed
        world.gm().StartGame();
        // The map's starting AI is capped at two below the size of the AI list, so a list of 10
        // entries would allow 8 at most. Players who have not done well meet AI 2 on any map.
        int expectedAI = c.doneWell ? std::min(world.gm().CurrentMap().dataAIStart,
                                               static_cast<int>(world.gm().listDataAI.size()) - 2)
                                    : 2;
        for (Leader* o : Opponents(world.gui())) {
            EXPECT_EQ(o->level, c.doneWell ? 1 : 0) << c.videraTop << " " << c.survivalBest;
            EXPECT_EQ(o->point_gold, c.doneWell ? 3 : 0);
            EXPECT_EQ(o->idAI, expectedAI);
        }
    }
}

TEST(StartGame, ZombieCityFillsTheDayAndStartsPlay) {
    MatchWorld world("FormZombieCity", 2);
    world.gm().StartGame();
    const Data_Level* day = GameContent::instance().LevelAt(world.save().zombie_level);
    ASSERT_NE(day, nullptr);
    auto opponents = Opponents(world.gui());
    // One place of the day's limit is not given to a zombie: a limit of 10 with 50 enemies would
    // put 9 on the field and leave 41 waiting.
    EXPECT_EQ(opponents.size(), static_cast<size_t>(day->maxEnemyExist - 1));
    for (Leader* z : opponents) {
        EXPECT_NE(z->zombieType, ZombieType::None);
        EXPECT_EQ(z->idAI, 9);
        EXPECT_EQ(z->idMaterial, 5);
        EXPECT_TRUE(z->namePlayer.empty());
    }
    EXPECT_EQ(world.gm().amountAIWait, day->amountEnemy - (day->maxEnemyExist - 1));
    EXPECT_EQ(world.player().indicator.get(), world.gui().listIndicator[0].get());
    // The empty check comes first so that index 0 is not read from an empty list.
    EXPECT_FALSE(opponents.empty() || opponents[0]->indicator);
}

TEST(StartUp, ZombieCityBossFlagStartsAtTheCitysLastDay) {
    // The flag is changed in a callback given to the constructor because the start-up under test
    // happens while the world is built; setting it afterwards would be too late for the values
    // read below.
    MatchWorld flagged("FormGamePlay_0", 1, 7,
                       [] { GameContent::instance().gameManager.idZombieCity_Boss = 0; });
    EXPECT_EQ(flagged.save().zombie_level, 4);
    EXPECT_EQ(flagged.save().zombie_level_old, 4);
}

TEST(EndRules, OnlyTheFirstEndCounts) {
    MatchWorld world;
    world.gm().isGameRunning = true;
    world.player().idCharKillBy = 3;
    int days = 0;
    Subscription dayEnded = MatchEvents::dayEnded.Subscribe([&days](int32_t, bool) { ++days; });
    // A death, a win and another death follow each other. The win in the middle would show if a
    // later end could overwrite the first.
    world.gm().StopGameByPlayerDead();
    world.gm().stopGameByWin();
    world.gm().StopGameByPlayerDead();
    EXPECT_TRUE(world.gm().isGameEnded);
    EXPECT_FALSE(world.gm().isGameRunning);
    EXPECT_FALSE(world.player().isCanMove);
    // The first end, a death, names the killer; the later ones change nothing.
    auto* popup = dynamic_cast<Popup_EndGame*>(world.gui().popup_EndGame.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->idAttacker, 3);
    EXPECT_EQ(days, 0) << "an arena match is no Zombie City day";
}

TEST(EndRules, AZombieCityDayEndsOnceWithTheDayPlayedAndItsResult) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        MatchWorld world("FormZombieCity", 2);
        world.save().zombie_level = 3;
        world.gm().isGameRunning = true;
        world.player().Hp = win ? 1 : 0;
        // Keeps each event with its day and result, so comparing the whole list checks the count
        // as well. In the lost case the win called afterwards must not add a second entry, {3,
        // true}.
        std::vector<std::pair<int32_t, bool>> ends;
        Subscription dayEnded = MatchEvents::dayEnded.Subscribe(
            [&ends](int32_t day, bool won) { ends.emplace_back(day, won); });
        if (win)
            world.gm().stopGameByWin();
        else
            world.gm().StopGameByPlayerDead();
        world.gm().stopGameByWin();
        EXPECT_EQ(ends, (std::vector<std::pair<int32_t, bool>>{{3, win}}));
        auto* popup = dynamic_cast<Popup_EndGame*>(world.gui().popup_EndGame.get());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->zombieDay, 3) << "the results show the day played";
    }
}

TEST(ChangeGold, ZeroDoesNothingAndOtherAmountsAreSaved) {
    MatchWorld world;
    // Clears any earlier save, so finding the key later proves that ChangeGold wrote it.
    StoredSettings::DeleteKey("GameSave");
    int before = world.save().gold;
    world.gm().ChangeGold(0, "test", true);
    EXPECT_FALSE(StoredSettings::HasKey("GameSave"));
    world.gm().ChangeGold(25, "test", true);
    EXPECT_EQ(world.save().gold, before + 25);
    EXPECT_TRUE(StoredSettings::HasKey("GameSave"));
}

TEST(ReloadGamePlay, PaysThePendingGoldOnce) {
    MatchWorld world;
    world.save().goldIcrease = 40;
    int before = world.save().gold;
    // Set so that the reload can be seen to clear it.
    world.gm().isStartBigger = true;
    world.gm().ReloadGamePlay(true);
    EXPECT_EQ(world.save().gold, before + 40);
    EXPECT_EQ(world.save().goldIcrease, 0);
    EXPECT_FALSE(world.gm().isStartBigger);
    // The write that pays it clears it too: a crash after it cannot pay twice.
    Json stored = Json::parse(StoredSettings::GetString("GameSave"));
    EXPECT_EQ(stored["gold"], before + 40);
    EXPECT_EQ(stored["goldIcrease"], 0);
}

TEST(ReloadGamePlay, APendingAmountBelowZeroTakesNoGold) {
    MatchWorld world;
    world.save().gold = 100;
    // Paying this as it stands would leave 70 gold. The total must stay at 100 while the pending
    // amount is still cleared, so it cannot come back on the next reload.
    world.save().goldIcrease = -30;
    world.gm().ReloadGamePlay(true);
    EXPECT_EQ(world.save().gold, 100);
    EXPECT_EQ(world.save().goldIcrease, 0);
}

TEST(PlayGame, StartingBiggerGivesThreePointsAndLevelFourOnTheFirstKill) {
    MatchWorld world;
    world.gm().StartGame();
    // The flag has to be set before PlayGame, which is where the bonus is handed out.
    world.gm().isStartBigger = true;
    world.gm().PlayGame();
    world.gm().isGameRunning = true;
    PlayerController& player = world.player();
    EXPECT_EQ(player.point_gold, 3);
    EXPECT_EQ(player.level, 1);
    // Level 1 adds one growth step to the base size.
    EXPECT_FLOAT_EQ(player.Huge, world.gm().hugeBase + world.gm().hugeLevelUp);
    Leader* victim = world.gui().listAllChar[1]->leader.get();
    // With one hit point left, a single point of damage is a kill. It takes the player from level
    // 1 straight to 4 because of the 3 points held from the start.
    victim->Hp = 1;
    victim->ReceiveDamage(&player, 1);
    EXPECT_EQ(player.level, 4);
}

TEST(GameManager, KeepsTheLastThreeScreenshotsAndStartsReturningPlayersOffersAt100) {
    MatchWorld world;
    std::vector<std::shared_ptr<Texture2D>> shots;
    for (int i = 0; i < 5; ++i) {
        shots.push_back(std::make_shared<Texture2D>(2, 2));
        world.gm().AddTextureOnList(shots.back());
    }
    ASSERT_EQ(world.gm().ds.size(), 3u);
    // Shots 0 and 1 have been dropped, and 2, 3 and 4 remain with the oldest in front. Comparing
    // shared pointers checks that they are the same textures, not equal ones.
    EXPECT_EQ(world.gm().ds.front(), shots[2]);
    EXPECT_EQ(world.gm().ds.back(), shots[4]);
    EXPECT_NEAR(world.gm().timeOffer, 1.0f / 60.0f, 0.05f);  // a new save starts at 0
}

}  // namespace
