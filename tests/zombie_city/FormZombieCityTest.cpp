/*
 * Drives the Zombie City screen and its unlock popup through their button handlers, and checks the
 * result in labels, the live save, the stored save and the analytics log. CityScreen carries the
 * game to the screen, and a save edited on the way in decides whether the day counts down at once
 * or waits on the upgrade panel. Content, ad behaviour and form flags are shared static state, so
 * a test sets what it depends on before entering.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CityScreen.h"
#include "TestFiles.h"
#include "kit/KitButton.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/Property.h"
#include "persistence/SaveRepairs.h"
#include "persistence/ZombieCityDays.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/services/AdNetwork.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "zombie_city/Card_Property.h"
#include "zombie_city/Corona.h"
#include "zombie_city/FormZombieCity.h"
#include "zombie_city/Popup_UnlockZombieCity.h"

namespace {
bool Shown(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}
bool Opened(const Ref<PopupBase>& p) {
    return p && p->isOpened;
}
// Compares whole entries, so an event with a type parameter is found only as "name:type". Each
// match adds 1.
int Count(const std::string& event) {
    int n = 0;
    for (const std::string& e : TestFiles::AnalyticsEvents()) n += e == event;
    return n;
}
// One earlier play is enough for the screen to open with its upgrade panel and the day paused,
// instead of counting down at once.
void LaterDay(GameSave& save) {
    save.playTime_ZombieCity = 1;
}
}  // namespace

TEST(ZombieCityScreen, TheFirstGameCountsDownAtOnceWithoutPanelOrOffer) {
    CityScreen w;
    // Both static flags start out true so that the check below proves that entering the screen
    // clears them.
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

    form.BtnPause();
    EXPECT_TRUE(Opened(w.gui().popup_Pause));
    EXPECT_TRUE(GUIManager::isPause) << "the pause button stops the running day";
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

namespace {
// Move speed costs 1000 at each of its five levels.
void FivePrices() {
    // Five prices go with six values, since level 0 has a value but no price: the price at index 0
    // buys level 1, and index 5 describes the maximum. The resize keeps values already there and
    // fills only new ones with 0.3.
    Data_Property& speed = GameContent::instance().listProperty.at(size_t(Property::MoveSpeed));
    speed.costUpgrade.assign(5, 1000);
    speed.valueUpgrade.resize(6, 0.3f);
    speed.des.resize(6);
    speed.des[5] = "移动速度 +30%";
}

// Parses the save out of the settings store, so it sees a level only after the game has written
// it, unlike the live save.
int StoredLevel(Property p) {
    SaveRepairs repairs;
    GameSave stored =
        GameSave::FromJson(Json::parse(StoredSettings::GetString("GameSave")), repairs);
    return stored.updateProperty.at(size_t(p));
}
}  // namespace

TEST(ZombieCityScreen, ACardBuysWithEnoughGoldFlashesWithoutAndEndsAtItsMaximum) {
    CityScreen w(FivePrices);
    FormZombieCity& form = w.Enter([](GameSave& s) {
        LaterDay(s);
        s.gold = 900;
    });
    Card_Property& card = *form.cardProperty.at(size_t(Property::MoveSpeed));
    auto* buy = card.obj_BtnBuy->GetComponent<KitButton>();
    // A reference into the live save: it follows what the card buys, and assigning to it further
    // down sets the level directly.
    int32_t& level = w.save().updateProperty.at(size_t(Property::MoveSpeed));

    EXPECT_EQ(card.txt_Cost->text, "1000");
    EXPECT_EQ(buy->faceColor, form.sprite_ButtonOff.face);
    EXPECT_EQ(card.txt_Cost->color, form.color_TextCostOff);
    EXPECT_EQ(card.txt_Value->color, form.color_TextValueOff);
    // 900 gold is short of the 1000 asked, so the press may change neither gold nor level.
    card.BtnUpdate();
    EXPECT_EQ(w.save().gold, 900);
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(w.gui().twn_Alpha_Gold->isPlaying()) << "the gold counter flashes";

    w.save().gold = 1500;
    // The gold was changed behind the form's back, so the form is told to redraw before the
    // colours are read.
    form.ReloadUpgrade();
    EXPECT_EQ(buy->faceColor, form.sprite_ButtonOn.face);
    EXPECT_EQ(card.txt_Cost->color, form.color_TextCostOn);
    const float speedBefore = w.gui().playerInstance->speed;
    card.BtnUpdate();
    EXPECT_EQ(w.save().gold, 500);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(StoredLevel(Property::MoveSpeed), 1) << "the level is saved";
    EXPECT_EQ(Count("play_battle_end"), 1);
    EXPECT_EQ(form.txt_Gold->text, "500");
    EXPECT_GT(w.gui().playerInstance->speed, speedBefore) << "the player runs faster at once";
    EXPECT_EQ(buy->faceColor, form.sprite_ButtonOff.face) << "500 no longer pays 1000";

    // Level 5 has used up all five prices. The button gives way to the maximum mark, and a direct
    // call to its handler must still leave the gold alone.
    level = 5;
    w.save().gold = 99999;
    form.ReloadUpgrade();
    EXPECT_FALSE(Shown(card.obj_BtnBuy));
    EXPECT_TRUE(Shown(card.obj_Max));
    EXPECT_EQ(card.txt_Value->text, "移动速度 +30%");
    card.BtnUpdate();
    EXPECT_EQ(level, 5);
    EXPECT_EQ(w.save().gold, 99999);
}

TEST(ZombieCityScreen, DayZShowsZAndItsZombies) {
    CityScreen w;
    FormZombieCity& form = w.Enter({}, true);
    EXPECT_EQ(form.txt_Day->text, "天数 Z");
    EXPECT_EQ(form.txt_Day_Upgrade->text, "天数 Z");
    // The expected count is read from the content, so the test still holds when the day's data is
    // changed.
    const Data_Level* day = GameContent::instance().LevelAt(DayZ_Level);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(form.txt_RemainingZombie->text, std::to_string(day->amountEnemy));
}

TEST(ZombieCityScreen, AShieldUsedOnABiteFadesItsIcon) {
    CityScreen w;
    FormZombieCity& form = w.Enter([](GameSave& s) {
        LaterDay(s);
        // Two shields light icons 0 and 1 and leave icon 2 dark. The bite takes the last lit one,
        // so icon 1 fades and icon 0 stays.
        s.updateProperty.at(size_t(Property::ShieldTime)) = 2;
    });
    w.Step(1);  // the panel pauses the day
    w.gui().popup_SelectAbility->Close(true);
    form.BtnPlayGame();
    w.RunDay();
    auto alpha = [&form](size_t i) { return form.twn_ListShield.at(i)->value(); };
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_FLOAT_EQ(alpha(1), 1);
    EXPECT_FLOAT_EQ(alpha(2), 0) << "a level not bought shows no shield";
    PlayerController& player = *w.gui().playerInstance;
    CharacterBase* zombie = w.gui().listAllChar.at(1).get();
    player.ReceiveDamage(zombie, 1);
    // Gives the fade time to finish, as the alpha is compared with exactly 0.
    w.Step(0.5);
    EXPECT_EQ(player.Hp, player.HpMax) << "the shield took the bite";
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_FLOAT_EQ(alpha(1), 0) << "the used shield fades out";
}

// On a 19.5:9 screen, with the longest range the upgrades give, the whole
// range ring is on screen once the day runs.
TEST(ZombieCityScreen, TheRangeRingStaysInViewAtTheTopRangeUpgradeOnATallScreen) {
    // 1170 / 540 is about 2.167, the same as 19.5 / 9.
    CityScreen w([] { Screen::SetSize(540, 1170); });
    w.Enter([](GameSave& s) {
        const size_t range = size_t(Property::AttackRange);
        // Levels index the value table, so the top level is its size less one: 5 for a table of
        // six.
        s.updateProperty.at(range) = static_cast<int32_t>(
            GameContent::instance().listProperty.at(range).valueUpgrade.size() - 1);
    });
    // The save has no earlier play, so the countdown is already running and there is no panel to
    // close.
    w.RunDay();
    w.Step(3);  // the view has settled
    PlayerController& player = *w.gui().playerInstance;
    const Transform& ring = *player.twn_Scale_RangeAttack->transform();
    const float radius = ring.lossyScale().x;  // a ring of radius 1
    EXPECT_NEAR(radius, player.RangeAttack(), 0.01f);
    const Camera& camera = *camFollower::Instance->_camera;
    // 72 steps of 5 degrees go once round the ring in the ground plane; k = 18 is 90 degrees, one
    // radius along z from the centre.
    for (int k = 0; k < 72; ++k) {
        const float a = static_cast<float>(k) * 5 * Mathf::Deg2Rad;
        const Vector3 at = ring.position() + Vector3(std::cos(a), 0, std::sin(a)) * radius;
        const Vector3 v = camera.WorldToViewportPoint(at);
        // Viewport coordinates run from 0 to 1 across the screen. The z test is needed as well,
        // because a point behind the camera can also project into that range.
        EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z > 0)
            << "at " << k * 5 << " degrees: " << v.x << ", " << v.y;
    }
}

TEST(UnlockZombieCity, TheClickIsPostedOncePerShowingAndAVideoUnlocks) {
    AdNetworkBehaviour ads;
    ads.fillRate = 1;
    AdNetwork::SetBehaviour(ads);
    CityScreen w;
    w.OpenArenaMenu();
    w.save().unlockZombieCity = false;
    w.Step(3);  // a video has loaded
    // With the viewer on, the video stays up until the test calls ViewerClose.
    AdNetwork::SetViewer(true);
    w.form().BtnZombieCity(false);
    auto* popup = dynamic_cast<Popup_UnlockZombieCity*>(w.gui().popup_UnlockZombieCity.get());
    ASSERT_TRUE(popup && popup->isOpened);
    const std::string placement = Popup_UnlockZombieCity::kPlacement;
    // The click event is already logged by the showing itself, before the unlock button is
    // pressed.
    EXPECT_EQ(Count("ads_reward_click:" + placement), 1);
    // At the largest int32_t one more video would overflow a plain increment, so the count has to
    // stay where it is.
    w.save().amountVideo = std::numeric_limits<int32_t>::max();
    popup->BtnVideoAds_Unlock();
    EXPECT_FALSE(popup->isOpened);
    // The popup is closed by now, and a second press must neither log the event again nor start
    // another unlock.
    popup->BtnVideoAds_Unlock();
    EXPECT_EQ(Count("unlock_zombie_city_by_ads"), 1) << "once in one showing";
    // Pressing the button is not enough: the mode stays locked until the video has been watched
    // and closed.
    EXPECT_FALSE(w.save().unlockZombieCity);

    // One second past the rewarded length, so that the video counts as watched when it is closed;
    // the short step after that delivers the reward.
    w.Step(AdNetwork::kRewardedSeconds + 1);
    AdNetwork::ViewerClose();
    w.Step(0.1);
    EXPECT_TRUE(w.save().unlockZombieCity);
    EXPECT_EQ(w.save().amountVideo, std::numeric_limits<int32_t>::max()) << "the count saturates";
    EXPECT_EQ(Count("ads_reward_complete:" + placement), 1);
    EXPECT_FALSE(Shown(w.form().obj_ZombieCity_Lock));
    EXPECT_TRUE(Shown(w.form().obj_ZombieCity_Unlock));
    SaveRepairs repairs;
    EXPECT_TRUE(GameSave::FromJson(Json::parse(StoredSettings::GetString("GameSave")), repairs)
                    .unlockZombieCity);

    w.gui().ShowPopup_UnlockZombieCity();
    popup->BtnVideoAds_Unlock();
    EXPECT_EQ(Count("unlock_zombie_city_by_ads"), 2) << "again in the next showing";
    // The ad settings are static and outlive this world, so they are put back for the tests that
    // run after it.
    AdNetwork::SetViewer(false);
    AdNetwork::SetBehaviour({});
}

TEST(ZombieCityScreen, OpenedAsTheStartSceneItStillPlaysZombies) {
    CityScreen w;
    w.LoadScene("FormZombieCity");
    // The form is checked first because city() fails the test when the scene has none yet.
    ASSERT_TRUE(w.StepUntil([&w] { return w.gui().formZombieCity && w.city().isOpened; }));
    EXPECT_EQ(w.save().idMode, 2);
    EXPECT_EQ(w.save().idMode_old, 1) << "the arena mode comes back after the city";
    w.RunDay();
    // An assertion rather than an expectation, since the next line reads entry 1.
    ASSERT_GT(w.gui().listAllChar.size(), 1u);
    EXPECT_TRUE(w.gui().listAllChar[1]->zombie) << "zombies, not arena opponents";
}
