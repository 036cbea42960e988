/*
 * Builds the world the screen tests run in and brings it to a known state. Each constructor makes
 * a fresh game, resets the static screen state and registers the scenes; OpenArenaMenu then loads
 * the start-up scene and steps frames until the arena form is open. The accessors need that scene
 * to exist, so they are for use after a load.
 */
#include "ScreenWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "MatchWorld.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ScreenScene.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"

ScreenWorld::ScreenWorld(const std::function<void()>& tune) {
    MatchWorld::FreshGame(tune);
    GUIManager::formLast = FormUI::None;
    GUIManager::isPause = false;
    ScreenScene::Register();
}

ScreenWorld::ScreenWorld(const std::string& dataFolder) : TestWorld(12345, dataFolder) {
    MatchWorld::FreshGame({});
    GUIManager::formLast = FormUI::None;
    GUIManager::isPause = false;
    ScreenScene::Register();
}

ScreenWorld::~ScreenWorld() {
    // These statics outlive the world, so they are reset here as well as in the constructors, and
    // a clock set by a test is dropped.
    GUIManager::formLast = FormUI::None;
    GUIManager::isPause = false;
    SaveDate::SetClock({});
}

bool ScreenWorld::StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        // Tested before each frame, so a condition that already holds costs no frame, and once
        // more after the loop, so one met by the very last frame still counts.
        if (done()) return true;
        Frame();
    }
    return done();
}

Vector2 ScreenWorld::CentreOf(const GameObject& widget) {
    Vector2 c[4];
    widget.GetComponent<RectTransform>()->GetScreenCorners(c);
    // Corners 0 and 2 are diagonally opposite, so their mean is the middle: (100, 40) and (300,
    // 100) give (200, 70).
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

GameObject& ScreenWorld::FormWidget(const std::string& path) {
    Transform* t = form().transform()->Find(path);
    // Throws because a function that returns a reference cannot use gtest's ASSERT macros, which
    // need a void return.
    if (!t) throw std::runtime_error("the arena form has no " + path);
    return *t->gameObject();
}

void ScreenWorld::OpenArenaMenu() {
    // Has to come before the load, since the settings are copied when the first scene builds.
    GameContent::instance().gameManager.isSkipTut = true;
    LoadScene(ScreenScene::kStartUpScene);
    ASSERT_TRUE(StepUntil([] {
        GUIManager* gui = GUIManager::instance.get();
        return gui && gui->formGamePlay && gui->formGamePlay->isOpened;
    })) << "no arena menu";
    Step(1.2);  // the menu's input block runs out
}

// The accessors look up the current instance on every call, so they follow a scene change; a
// reference kept across a load does not.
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
