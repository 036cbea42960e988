#include "ScreenWorld.h"

#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/MatchScene.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/ScreenScene.h"
#include "services/FireBaseManager.h"

ScreenWorld::ScreenWorld(const std::function<void()>& tune) {
    std::string error;
    if (!GameContent::Load(ARENA_CONTENT_DIR, error)) ADD_FAILURE() << error;
    if (tune) tune();
    DataLoader::isLoaded = false;
    DataLoader::gameSave = nullptr;
    DataLoader::gameSave_BackUp = nullptr;
    FireBaseManager::isDebugBuild = false;
    GUIManager::formLast = FormUI::None;
    GUIManager::isPause = false;
    MatchScene::Register();
    ScreenScene::Register();
}

ScreenWorld::~ScreenWorld() {
    GUIManager::formLast = FormUI::None;
    GUIManager::isPause = false;
    SaveDate::SetClock({});
}

bool ScreenWorld::StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void ScreenWorld::OpenArenaMenu() {
    GameContent::instance().gameManager.isSkipTut = true;
    LoadScene(ScreenScene::kStartUpScene);
    ASSERT_TRUE(StepUntil([] {
        GUIManager* gui = GUIManager::instance.get();
        return gui && gui->formGamePlay && gui->formGamePlay->isOpened;
    })) << "no arena menu";
    Step(1.2);  // the menu's input block runs out
}

GameManager& ScreenWorld::gm() {
    return *GameManager::instance;
}
GUIManager& ScreenWorld::gui() {
    return *GUIManager::instance;
}
FormGamePlay& ScreenWorld::form() {
    return *GUIManager::instance->formGamePlay;
}
GameSave& ScreenWorld::save() {
    return *DataLoader::gameSave;
}
