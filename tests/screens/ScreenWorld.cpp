/*
 * Builds and drives a running game for the screen tests. Construction starts a fresh game and
 * clears the static GUI state, OpenArenaMenu loads the start-up scene and steps frames until the
 * menu accepts input, and the accessors hand out the live singletons. They dereference unchecked,
 * so a scene must have been loaded before gm, gui or form is used.
 */
#include "ScreenWorld.h"

#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/ScreenScene.h"

ScreenWorld::ScreenWorld(const std::function<void()>& tune) {
    MatchWorld::FreshGame(tune);
    // These statics outlive a world, so a test that ended paused would otherwise pause the next
    // one.
    GUIManager::formLast = FormUI::None;
    GUIManager::isPause = false;
    ScreenScene::Register();
}

ScreenWorld::~ScreenWorld() {
    GUIManager::formLast = FormUI::None;
    GUIManager::isPause = false;
    // Drops a clock the test may have installed, whose captures can be gone by now.
    SaveDate::SetClock({});
}

bool ScreenWorld::StepUntil(const std::function<bool()>& done, double seconds) {
    // Checks before each frame and once after the last, so a condition that already holds costs no
    // frame.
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
