/*
 * Loads an arena scene with the interim start installed and checks that the match is already
 * running after a short step, with the player free to move and the fighter list filled.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/InterimMatchStart.h"
#include "match/GameManager.h"
#include "match/MatchScene.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "screens/GUIManager.h"

namespace {

TEST(InterimMatchStart, AnArenaSceneStartsItsMatchAtOnce) {
    TestWorld world(7);
    std::string error;
    ASSERT_TRUE(GameContent::Load(ARENA_CONTENT_DIR, error)) << error;
    // The loader's state is static, so what an earlier test loaded is cleared to make this scene
    // load afresh.
    DataLoader::isLoaded = false;
    DataLoader::gameSave = nullptr;
    DataLoader::gameSave_BackUp = nullptr;
    MatchScene::Register();
    // Installed after Register, because registering again puts the ordinary scene start back, as
    // the last line does.
    InterimMatchStart::Install("FormGamePlay_0");
    world.LoadScene("FormGamePlay_0");
    world.Step(0.1);
    GameManager& gm = *GameManager::instance;
    GUIManager& gui = *GUIManager::instance;
    EXPECT_TRUE(gm.isGameRunning);
    EXPECT_TRUE(gui.playerInstance->isCanMove);
    // The expected count comes from the content of map 0, so a change to the shipped design does
    // not break the test.
    EXPECT_EQ(gui.listAllChar.size(), static_cast<size_t>(gm.listMap[0].maxAI));
    EXPECT_NE(gui.playerInstance->charMinDistance.get(), nullptr);
    MatchScene::Register();  // the other tests' scenes start as before
}

}  // namespace
