/*
 * Checks the revive popup: its price, the two ways to revive, and the countdown that ends the
 * match. Open passes a callback that counts how often the match was ended, so a test can tell a
 * revive (ended stays 0) from a refusal or a timeout (exactly 1). The countdown runs on game time,
 * which stands still behind a video, and the tests step the world just past a tick to read it.
 */
#include <gtest/gtest.h>

#include "MatchPopupWorld.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GUIManager.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/Popup_Revive.h"

namespace {
class PopupRevive : public MatchPopupWorld {
  protected:
    // Opened as the screen manager opens it, the match ending on cancel.
    Popup_Revive* Open() {
        Popup_Revive* p = MatchPopupWorld::Revive();
        // Prepare comes before Show, as the popup needs the rank for its price and the callback
        // for its end.
        p->Prepare(save().rank, [this] { ++ended; });
        p->Show();
        return p;
    }
    int ended = 0;
};
}  // namespace

TEST_F(PopupRevive, ThePriceFollowsTheRank) {
    // The price is 50 times the rank plus one: rank 0 costs 50 and rank 3 costs 4 * 50 = 200. At
    // the largest rank it stops at the largest value instead of overflowing.
    for (auto [rank, price] : {std::pair{0, 50}, std::pair{3, 200}}) {
        save().rank = rank;
        Popup_Revive* p = Open();
        EXPECT_EQ(p->goldRevive, price);
        EXPECT_EQ(p->txt_Gold->text, std::to_string(price));
    }
    EXPECT_EQ(Popup_Revive::PriceForRank(INT32_MAX), INT32_MAX);
}

TEST_F(PopupRevive, TheVideoButtonLooksActiveBeforeAnyVideoLoadsOnlyInTheEditor) {
    for (auto [platform, look] :
         {std::pair{RuntimePlatform::LinuxPlayer, MatchPopupTemplates::VideoOff()},
          std::pair{RuntimePlatform::LinuxEditor, MatchPopupTemplates::VideoOn()}}) {
        Device::SetPlatform(platform);
        // A new popup per platform, so the look comes from its opening and not from an earlier
        // pass.
        EXPECT_EQ(Open()->img_BtnVideoAds->sprite, look);
    }
    // The platform is static and outlives the test, so it is put back by hand.
    Device::SetPlatform(RuntimePlatform::LinuxPlayer);
}

TEST_F(PopupRevive, GoldRevivesOncePerMatch) {
    // Enough for one revive at rank 0: 120 - 50 leaves 70, which would pay for another. The gold
    // button missing below is therefore due to the used revive and not to the price.
    save().gold = 120;
    Popup_Revive* p = Open();
    ASSERT_TRUE(p->obj_BtnGold->activeSelf());
    p->BtnOk();
    EXPECT_EQ(save().gold, 70);
    EXPECT_EQ(player->isRebornCount, 1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Count("eco_gold_spent"), 1);

    p = Open();  // the next death of the match
    EXPECT_FALSE(p->obj_BtnGold->activeSelf()) << "the gold revive was used";
    EXPECT_TRUE(p->obj_BtnVideoAds->activeSelf());
}

TEST_F(PopupRevive, GoldThatRanShortDoesNothingAndTheCountGoesOn) {
    save().gold = 50;
    Popup_Revive* p = Open();
    world.Step(1.05);
    // The button was offered with enough gold, so the press itself has to check the amount again.
    save().gold = 10;  // spent meanwhile
    p->BtnOk();
    EXPECT_EQ(player->isRebornCount, 0);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    world.Step(1);
    // 2.05 s have passed since opening: the count went from 5 to 4 to 3, undisturbed by the failed
    // press.
    EXPECT_EQ(p->txt_Time->text, "3");
}

TEST_F(PopupRevive, RunningOutEndsTheMatchAfterSixSeconds) {
    Popup_Revive* p = Open();
    std::vector<std::string> shown;
    // Half a second off the ticks, so each reading falls in the middle of a number and a frame
    // more or less does not matter.
    world.Step(0.5);
    for (int i = 0; i < 6; ++i) {
        shown.push_back(p->txt_Time->text);
        // The last step is shorter and stops at 0.5 + 5 + 0.4 = 5.9 s, just before the end; the
        // 0.2 s below crosses 6 s.
        world.Step(i < 5 ? 1 : 0.4);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(ended, 0) << "5.9 s";
    world.Step(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    world.Step(2);
    EXPECT_EQ(ended, 1) << "once";
    EXPECT_EQ(player->isRebornCount, 0);
}

TEST_F(PopupRevive, TheCountdownStandsStillDuringAVideoThatRevives) {
    AdsReady();
    AdNetwork::SetViewer(true);
    Popup_Revive* p = Open();
    world.Step(1.05);
    p->BtnVideoAds();
    // Longer than the video lasts: the reward is earned, yet the viewer keeps the ad up until it
    // is closed.
    world.Step(AdNetwork::kRewardedSeconds + 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // One tick fell in the 1.05 s before the video, 5 to 4, and none since.
    EXPECT_EQ(p->time, 4) << "no game time passes behind the video";
    AdNetwork::ViewerClose();
    world.Step(0.1);
    EXPECT_FALSE(GUIManager::isPause);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(player->isRebornCount, 1);
    EXPECT_TRUE(player->isReborn_VideoAds);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Count("ads_reward_complete:Revive_Survival"), 1);
    EXPECT_EQ(DataLoader::gameSave->amountVideo, 1);
    // Static like the platform, so it must be switched off for the tests that follow.
    AdNetwork::SetViewer(false);
}

TEST_F(PopupRevive, AVideoClosedBeforeItsRewardHoldsNothingAfterIt) {
    AdsReady();
    AdNetwork::SetViewer(true);
    save().gold = 120;
    Popup_Revive* p = Open();
    world.Step(1.05);
    p->BtnVideoAds();
    world.Step(2);
    AdNetwork::ViewerClose();  // early: none of the video's callbacks runs
    world.Step(1.05);
    // The 2 s behind the video do not count: 1.05 + 1.05 = 2.1 s of game time make two ticks, 5 to
    // 3.
    EXPECT_EQ(p->time, 3) << "the countdown goes on";
    p->BtnOk();
    world.Frame();
    EXPECT_EQ(player->isRebornCount, 1);
    EXPECT_FALSE(GUIManager::isPause);
    // A pause left over from the abandoned video would keep the time scale at 0 here.
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the revived player plays on";
    AdNetwork::SetViewer(false);
}

TEST_F(PopupRevive, AFailedVideoUnpausesAndKeepsTheCount) {
    AdNetworkBehaviour empty;
    empty.fill = AdFill::Empty;
    AdNetwork::SetBehaviour(empty);
    Popup_Revive* p = Open();
    world.Step(2.05);
    p->BtnVideoAds();
    // No step lies between the press and this check: with no video to show, the failure is
    // reported within the press and the pause is already lifted.
    EXPECT_FALSE(GUIManager::isPause);
    EXPECT_EQ(Count("ads_reward_fail:Revive_Survival"), 1);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    world.Step(1);
    // 3.05 s of game time since opening make three ticks, 5 to 2.
    EXPECT_EQ(p->txt_Time->text, "2");
}

TEST_F(PopupRevive, DecliningEndsTheMatch) {
    Popup_Revive* p = Open();
    p->BtnClose();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(player->isRebornCount, 0);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}
