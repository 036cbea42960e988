#include "MatchWorld.h"

#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "scenes/MatchScene.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"

MatchWorld::MatchWorld(const std::string& scene, int mode, uint64_t seed,
                       const std::function<void()>& tune)
    : TestWorld(seed) {
    FreshGame(tune);
    LoadScene(scene);
    Frame();  // start-up: the save is loaded
    // The scene's form stays down (no menu, no StartGame): tests drive the match,
    // and the pointer with it, past the input block that waits for the form.
    gui().StopAllSequences();
    gui().BlockInput(false);
    save().idMode = mode;
}

void MatchWorld::FreshGame(const std::function<void()>& tune) {
    // Content is loaded before tune so that its changes last. Clearing the static save fields
    // makes the next start-up load afresh rather than keep the previous test's save.
    std::string error;
    if (!GameContent::Load(ARENA_CONTENT_DIR, error)) ADD_FAILURE() << error;
    if (tune) tune();
    DataLoader::isLoaded = false;
    DataLoader::gameSave = nullptr;
    DataLoader::gameSave_BackUp = nullptr;
    FireBaseManager::isDebugBuild = false;
    MatchScene::Register();
}

GameManager& MatchWorld::gm() {
    return *GameManager::instance;
}
GUIManager& MatchWorld::gui() {
    return *GUIManager::instance;
}
PlayerController& MatchWorld::player() {
    return *GUIManager::instance->playerInstance;
}
GameSave& MatchWorld::save() {
    return *DataLoader::gameSave;
}
