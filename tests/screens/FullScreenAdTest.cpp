#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "platform/engine/Time.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/services/AdNetwork.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/Popup_Revive.h"
#include "services/MaxManager.h"

namespace {
// An arena match whose player has just died, the revive popup up, every ad
// filled and a viewer watching the full-screen ones as in the window.
class FullScreenAd : public ::testing::Test {
  protected:
    void SetUp() override {
        AdNetworkBehaviour b;
        b.fillRate = 1;
        AdNetwork::SetBehaviour(b);
        w.OpenArenaMenu();
        ASSERT_TRUE(w.StepUntil([] { return MaxManager::Ins->isInterstitialReady(); }));
        w.form().BtnStart();
        w.gui().playerInstance->Hp = 0;
        ASSERT_TRUE(w.StepUntil([this] { return Opened(w.gui().popup_Revive); }, 3));
        AdNetwork::SetViewer(true);
    }
    void TearDown() override {
        AdNetwork::SetViewer(false);
        AdNetwork::SetBehaviour({});
    }
    static bool Opened(const Ref<PopupBase>& p) { return p && p->isOpened; }
    static bool AdUp() { return AdNetwork::fullScreen().has_value(); }
    Popup_Revive& revive() { return dynamic_cast<Popup_Revive&>(*w.gui().popup_Revive); }
    void BackKey() {
        w.pointer().PressKey(KeyCode::Escape);
        w.Frame();
    }
    ScreenWorld w;
};
}  // namespace

TEST_F(FullScreenAd, TheBackKeyClosesTheAdWhereItMayAndNeverReachesThePopupBelow) {
    revive().BtnVideoAds();
    w.Step(1);
    ASSERT_TRUE(AdUp());
    BackKey();
    EXPECT_FALSE(AdUp()) << "the video closes, unrewarded";
    EXPECT_TRUE(revive().isOpened);
    EXPECT_FALSE(w.gm().isGameEnded);
    const int32_t left = revive().time;
    w.Step(1.05);
    EXPECT_EQ(revive().time, left - 1) << "the countdown goes on after the video";

    MaxManager::Ins->ShowInterstitial();  // its close mark comes after a few seconds
    w.Frame();
    ASSERT_TRUE(AdUp());
    BackKey();
    EXPECT_TRUE(AdUp()) << "not closable yet";
    EXPECT_TRUE(revive().isOpened);
    EXPECT_FALSE(w.gm().isGameEnded);
}

TEST_F(FullScreenAd, APopupGoneBehindTheAdLeavesTheGameRunningOnceItCloses) {
    revive().BtnVideoAds();
    w.Step(1);
    ASSERT_TRUE(AdUp());
    revive().BtnClose();  // the match ends while the video still covers it
    w.Step(1);
    EXPECT_FALSE(Opened(w.gui().popup_EndGame)) << "no game time behind the video";
    AdNetwork::ViewerClose();
    w.Step(0.5);
    EXPECT_FALSE(GUIManager::isPause);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Opened(w.gui().popup_EndGame)) << "the results come up and can be left";
}
