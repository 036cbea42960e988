#include <gtest/gtest.h>

#include "CityScreen.h"
#include "match/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "screens/GUIManager.h"
#include "zombie_city/FormZombieCity.h"

// The first day's count to the start runs on game time: leaving the window
// during it holds the count, and the day goes live only after the touch
// that resumes.
TEST(ZombieCityScreen, LeavingTheWindowDuringTheCountdownHoldsItUntilTheTouch) {
    CityScreen w;
    FormZombieCity& form = w.Enter();
    w.Step(1);
    ASSERT_TRUE(form.obj_Ready && form.obj_Ready->activeSelf());
    Application::focusChanged.Emit(false);
    Application::focusChanged.Emit(true);
    EXPECT_TRUE(GUIManager::isPause);
    GameObject& layer = *w.gui().obj_TouchToResume;
    EXPECT_TRUE(layer.activeInHierarchy());
    w.Step(6);
    EXPECT_FALSE(w.gm().isGameRunning) << "the count stood still";
    w.pointer().Tap({270, 480});
    w.Step(0.2);
    EXPECT_FALSE(GUIManager::isPause);
    EXPECT_FALSE(layer.activeSelf());
    w.RunDay();
}
