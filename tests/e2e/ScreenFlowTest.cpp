#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ScreenScene.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"

namespace {
Vector2 CentreOf(GameObject& widget) {
    Vector2 c[4];
    widget.GetComponent<RectTransform>()->GetScreenCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

bool MenuUp() {
    GUIManager* gui = GUIManager::instance.get();
    return gui && gui->formGamePlay && gui->formGamePlay->isOpened &&
           gui->formGamePlay->isMainMenu && !gui->obj_BlockInput->activeSelf();
}
}  // namespace

// A new player: the start-up scene stores the tutorial's mode and goes to
// the tutorial, which hands over to the first arena, where the match starts
// at once.
TEST(ScreenFlow, NewPlayerGoesThroughTheTutorialIntoAMatch) {
    ScreenWorld w;
    w.LoadScene(ScreenScene::kStartUpScene);
    ASSERT_TRUE(w.StepUntil([] { return SceneManager::activeSceneName() == "FormTutorial"; }));
    EXPECT_EQ(GUIManager::formLast, FormUI::FormMainMenu);
    ASSERT_TRUE(w.StepUntil([&] { return w.gm().isGameRunning; }));
    // Straight through the course to its exit.
    GameObject* exit = GameObject::Find("EndTut_1");
    ASSERT_NE(exit, nullptr);
    w.gui().playerInstance->transform()->SetPosition(
        Vector3::Scale(exit->transform()->position(), {1, 0, 1}));
    ASSERT_TRUE(w.StepUntil([] { return SceneManager::activeSceneName() == "FormGamePlay_0"; }));
    w.Step(0.2);
    EXPECT_TRUE(w.save().isTutCompleted);
    EXPECT_EQ(w.save().idMode, 1);
    EXPECT_FALSE(w.form().isMainMenu);
    EXPECT_TRUE(w.gm().isGameRunning);
}

// A returning player meets the main menu over the arena, starts the match
// with the play button, and is back at the menu once the results are left.
TEST(ScreenFlow, PlayButtonStartsTheMatchAndLeavingTheResultsBringsBackTheMenu) {
    ScreenWorld w;
    w.OpenArenaMenu();
    ASSERT_TRUE(w.StepUntil(MenuUp));
    EXPECT_FALSE(w.gm().isGameRunning);
    EXPECT_GT(w.gui().listAllChar.size(), 1u) << "the opponents stand behind the menu";
    Transform* play = w.form().transform()->Find("Bottom/BtnStart");
    ASSERT_NE(play, nullptr);
    w.pointer().Tap(CentreOf(*play->gameObject()));
    w.Step(0.1);
    ASSERT_FALSE(w.form().isMainMenu);
    EXPECT_TRUE(w.gm().isGameRunning);
    EXPECT_TRUE(w.form().obj_Alive->activeSelf());

    w.gm().StopGameByPlayerDead();
    PopupBase* results = nullptr;
    ASSERT_TRUE(w.StepUntil([&] {
        results = w.gui().popup_EndGame.get();
        return results && results->isOpened;
    }));
    GameObject* next = nullptr;
    ASSERT_TRUE(w.StepUntil([&] {
        for (Transform* t : results->gameObject()->GetComponentsInChildren<Transform>())
            if (t->gameObject()->name() == "TouchToContinue") next = t->gameObject();
        return next != nullptr;
    }));
    w.pointer().Tap(CentreOf(*next));
    ASSERT_TRUE(w.StepUntil(MenuUp, 8));
    EXPECT_EQ(GUIManager::formLast, FormUI::FormGamePlay_0);
    EXPECT_FALSE(w.gm().isGameRunning);
    EXPECT_FALSE(w.gm().isGameEnded);
}
