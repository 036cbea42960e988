#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"

namespace {
using W = ScreenWorld;

struct FocusPause : ::testing::Test {
    ScreenWorld w;
    ~FocusPause() override { Application::focusChanged.Emit(true); }
    void StartMatch() {
        w.OpenArenaMenu();
        w.pointer().Tap(W::CentreOf(w.FormWidget("Bottom/BtnStart")));
        w.Step(0.5);
        w.gui().playerInstance->Hp = w.gui().playerInstance->HpMax = 1000;
        ASSERT_TRUE(w.gm().isGameRunning);
    }
    GameObject& layer() { return *w.gui().obj_TouchToResume; }
};
}  // namespace

// The window losing the focus (or being minimised: the same report) in a
// match takes the game's own pause: game time stands still while frames go
// on, coming back changes nothing, and the first touch resumes play.
TEST_F(FocusPause, LeavingTheWindowPausesTheMatchUntilTheFirstTouchOnReturn) {
    StartMatch();
    Application::focusChanged.Emit(false);
    EXPECT_TRUE(GUIManager::isPause);
    EXPECT_TRUE(layer().activeInHierarchy());
    w.Frame();
    const float gameTime = Time::time(), realTime = Time::unscaledTime();
    w.Step(2);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Time::time(), gameTime) << "the match is held";
    EXPECT_GT(Time::unscaledTime(), realTime + 1.9f) << "frames go on: a pause, not a freeze";

    Application::focusChanged.Emit(true);
    w.Step(0.5);
    EXPECT_TRUE(GUIManager::isPause) << "back in the window, the game waits for a touch";
    EXPECT_TRUE(layer().activeSelf());

    w.pointer().Tap({270, 480});
    w.Step(0.2);
    EXPECT_FALSE(GUIManager::isPause);
    EXPECT_FALSE(layer().activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_GT(Time::time(), gameTime);
    EXPECT_TRUE(w.gm().isGameRunning);
}

// Outside a match there is nothing to hold; a game held already (a popup
// that keeps the pause and clears it on closing) gets no layer over it.
TEST_F(FocusPause, NoPauseOnTheMenuAndNoLayerOverAPauseAlreadyHeld) {
    w.OpenArenaMenu();
    Application::focusChanged.Emit(false);
    w.Step(0.5);
    EXPECT_FALSE(GUIManager::isPause) << "main menu";
    EXPECT_FALSE(layer().activeSelf());

    Application::focusChanged.Emit(true);
    StartMatch();
    GUIManager::isPause = true;
    Application::focusChanged.Emit(false);
    w.Step(0.5);
    EXPECT_FALSE(layer().activeSelf()) << "the pause's owner ends it, not a touch";
    EXPECT_TRUE(GUIManager::isPause);
}
