/*
 * Opens popups over the arena's menu one at a time and checks that a PopupAnswerer, stepped before
 * each frame, gets them closed. MenuWorld brings the menu up, Open puts a popup on the canvas, and
 * AnswerUntil drives the answerer and the frames together until a condition holds. The clock it
 * passes on, now, keeps running from one popup to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestWorld.h"
#include "bot/PopupAnswerer.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "scenes/MatchScene.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "services/FireBaseManager.h"

namespace {

// The arena's main menu, with the popups opened over it by hand.
struct MenuWorld : TestWorld {
    MenuWorld() : TestWorld(9) {
        std::string error;
        if (!GameContent::Load(ARENA_CONTENT_DIR, error)) ADD_FAILURE() << error;
        // These statics outlive a world, so a save left by an earlier test in the same process is
        // dropped before the scene loads.
        DataLoader::isLoaded = false;
        DataLoader::gameSave = nullptr;
        DataLoader::gameSave_BackUp = nullptr;
        FireBaseManager::isDebugBuild = false;
        MatchScene::Register();
        LoadScene("FormGamePlay_0");
        for (int i = 0; i < 600 && !MenuUp(); ++i) Frame();
        EXPECT_TRUE(MenuUp());
    }
    // Polled from before the first frame, when the GUI need not exist yet, hence each pointer is
    // tested before it is used.
    static bool MenuUp() {
        GUIManager* gui = GUIManager::instance.get();
        return gui && gui->formGamePlay && gui->formGamePlay->isOpened && !gui->async;
    }
    PopupBase* Open(const char* path) {
        GameObject* go =
            Instantiate(*Resources::Load(path), GUIManager::instance->popupCanvas->transform());
        auto* popup = go->GetComponent<PopupBase>();
        popup->Show();
        return popup;
    }
    // Frames with the answerer at the pointer until `done`, for at most 10 s.
    bool AnswerUntil(PopupAnswerer& answerer, const std::function<bool()>& done) {
        for (int i = 0; i < 600; ++i) {
            // Asked before each step, so a condition that already holds costs no frame; the check
            // after the loop covers the 600th frame.
            if (done()) return true;
            answerer.Step(now);
            Frame();
            now += 1.0 / 60;
        }
        return done();
    }
    double now = 0;
};

TEST(PopupAnswerer, AnswersEverySmallPopupAndTheTouchToResume) {
    MenuWorld world;
    ASSERT_TRUE(MenuWorld::MenuUp());
    GUIManager& gui = *GUIManager::instance;
    // Each choice of the popups that have two.
    for (float chance : {0.0f, 1.0f}) {
        PopupAnswerer answerer(world.pointer(), 5);
        answerer.chances.rateClose = answerer.chances.confirm = chance;
        for (const char* path : {"Popup/Popup_RankUp", "Popup/Popup_Dialog", "Popup/Popup_Pause",
                                 "Popup/Popup_Offer"}) {
            PopupBase* popup = world.Open(path);
            EXPECT_TRUE(world.AnswerUntil(answerer, [popup] { return !popup->isOpened; }))
                << path << " with chance " << chance;
        }
        // Put back in each round: the first one leaves 0 or more, and the second must show that
        // closing the popup turns -1 into 0.
        DataLoader::gameSave->starRate = -1;
        gui.ShowPopup_Rate();
        PopupBase* rate = gui.popup_Rate.get();
        ASSERT_TRUE(rate && rate->isOpened);
        EXPECT_TRUE(world.AnswerUntil(answerer, [rate] { return !rate->isOpened; }));
        // Closed, the rating stays 0; rated, it holds the star.
        if (chance == 1.0f)
            EXPECT_EQ(DataLoader::gameSave->starRate, 0);
        else
            EXPECT_GE(DataLoader::gameSave->starRate, 0);
        EXPECT_FALSE(answerer.Step(world.now)) << "nothing is left to answer";
    }
    PopupAnswerer answerer(world.pointer(), 5);
    // The pause is set by hand with no popup open, so the answerer has only the touch to resume to
    // act on, and that must also hide its object.
    GUIManager::isPause = true;
    gui.obj_TouchToResume->SetActive(true);
    EXPECT_TRUE(world.AnswerUntil(answerer, [] { return !GUIManager::isPause; }));
    EXPECT_FALSE(gui.obj_TouchToResume->activeSelf());
}

}  // namespace
