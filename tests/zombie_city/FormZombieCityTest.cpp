#include <gtest/gtest.h>

#include "CityScreen.h"
#include "TestFiles.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/Property.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "screens/GUIManager.h"
#include "screens/KitButton.h"
#include "screens/PopupBase.h"
#include "zombie_city/Card_Property.h"
#include "zombie_city/FormZombieCity.h"

namespace {
bool Shown(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}
bool Opened(const Ref<PopupBase>& p) {
    return p && p->isOpened;
}
int Count(const std::string& event) {
    int n = 0;
    for (const std::string& e : TestFiles::AnalyticsEvents()) n += e == event;
    return n;
}
void LaterDay(GameSave& save) {
    save.playTime_ZombieCity = 1;
}
}  // namespace

TEST(ZombieCityScreen, TheFirstGameCountsDownAtOnceWithoutPanelOrOffer) {
    CityScreen w;
    FormZombieCity::haveBoss = FormZombieCity::is15Enemy = true;
    FormZombieCity& form = w.Enter();
    EXPECT_FALSE(FormZombieCity::haveBoss || FormZombieCity::is15Enemy);
    EXPECT_FALSE(Shown(form.obj_Upgrade));
    EXPECT_TRUE(Shown(form.obj_Pause));
    EXPECT_FALSE(Opened(w.gui().popup_SelectAbility));
    EXPECT_FALSE(Shown(form.obj_Day)) << "the day label waits for the countdown";
    w.Step(1);
    EXPECT_TRUE(Shown(form.obj_Ready));
    EXPECT_FALSE(GUIManager::isPause);
    w.RunDay();
    EXPECT_FALSE(Shown(form.obj_Ready));
    EXPECT_TRUE(Shown(form.obj_Day));
    EXPECT_EQ(form.txt_Day->text, "天数 1");
    EXPECT_TRUE(w.gui().playerInstance->isCanMove);
    EXPECT_EQ(Count("first_play_zombie"), 1);
}

TEST(ZombieCityScreen, ALaterDayWaitsOnThePanelUntilPlay) {
    CityScreen w;
    FormZombieCity& form = w.Enter(LaterDay);
    EXPECT_TRUE(Shown(form.obj_Upgrade));
    EXPECT_FALSE(Shown(form.obj_Pause));
    EXPECT_TRUE(Opened(w.gui().popup_SelectAbility));
    w.Step(5);
    EXPECT_TRUE(GUIManager::isPause);
    EXPECT_FALSE(w.gm().isGameRunning);
    EXPECT_FALSE(Shown(form.obj_Ready)) << "the countdown waits for the play button";
    w.gui().popup_SelectAbility->Close(true);
    form.BtnPlayGame();
    EXPECT_FALSE(GUIManager::isPause);
    EXPECT_FALSE(Shown(form.obj_Upgrade));
    EXPECT_TRUE(Shown(form.obj_Pause));
    w.RunDay();
    EXPECT_EQ(Count("first_play_zombie"), 0);
}
