/*
 * Tests when the skin offer opens, what its video gives and what a failed video leaves behind. The
 * offer is reached in two ways: through the form's Reload_Rank, which applies the conditions on
 * time, play and candidates, or directly through ShowPopup_Offer. Platform and ad behaviour are
 * static settings, so the tests that change them also put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScreenWorld.h"
#include "TestFiles.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Text.h"
#include "presentation/CharacterModel.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "shops/Popup_Offer.h"

namespace {
bool OfferOpen(ScreenWorld& w) {
    return w.gui().popup_Offer && w.gui().popup_Offer->isOpened;
}
// The offer picks among locked skins that have a video price, so unlocking all of these leaves it
// without a candidate.
void UnlockEveryVideoSkin(ScreenWorld& w) {
    for (CharSkin_Save& e : *w.save().listCharSkin)
        if (GameContent::instance().listCharSkin[size_t(e.id)].amountVideoAds > 0)
            e.isUnlock = true;
}
}  // namespace

TEST(SkinOffer, OpensOnlyPastItsTimeForAPlayerWhoHasPlayedAndWithACandidate) {
    struct Case {
        float timeOffer;
        int clicksPlay;
        bool candidates;
        bool opens;
        float timerAfter;
    } cases[] = {
        {120, 1, true, false, 120},        // the time must be past, not at, 120 s
        {120.5f, 0, true, false, 120.5f},  // never pressed play
        {120.5f, 1, true, true, 0},
        {500, 3, false, false, 0},  // nothing left to offer: the timer is reset all the same
    };
    for (const Case& c : cases) {
        // A new world for each row keeps an opened offer or a reset timer from reaching the next
        // one.
        ScreenWorld w;
        w.OpenArenaMenu();
        if (!c.candidates) UnlockEveryVideoSkin(w);
        w.save().amountClick_BtnPlay = c.clicksPlay;
        // Set just before Reload_Rank with no frame between, because the timer runs on with each
        // step and 120 would soon be past the limit.
        w.gm().timeOffer = c.timeOffer;
        w.form().Reload_Rank();
        EXPECT_EQ(OfferOpen(w), c.opens) << c.timeOffer << " " << c.clicksPlay;
        EXPECT_NEAR(w.gm().timeOffer, c.timerAfter, 0.05f) << c.timeOffer;
    }
}

TEST(SkinOffer, TheVideoWinsTheSkinForGoodAndTheDeclineComesAfterTwoSeconds) {
    ScreenWorld w;
    w.OpenArenaMenu();
    // In the editor platform the video completes at once, so the short step after the tap is
    // enough to collect the reward.
    Device::SetPlatform(RuntimePlatform::LinuxEditor);
    w.gui().ShowPopup_Offer(true);
    auto* offer = dynamic_cast<Popup_Offer*>(w.gui().popup_Offer.get());
    ASSERT_TRUE(offer && offer->isOpened);
    const int id = offer->idCharSkin;
    const Data_CharSkin& skin = GameContent::instance().listCharSkin.at(size_t(id));
    EXPECT_GT(skin.amountVideoAds, 0);
    EXPECT_FALSE(w.save().listCharSkin->at(size_t(id)).isUnlock);
    // The player's own model is hidden while the offer is up and must be back once it closes.
    EXPECT_FALSE(w.gui().playerInstance->characterModel->gameObject()->activeSelf());
    EXPECT_EQ(offer->txt_Name->text, skin.nameCharSkin);

    // 1.9 s and then 2.1 s in all bracket the two seconds before the decline button appears.
    w.Step(1.9);
    EXPECT_FALSE(offer->obj_BtnLoseIt->activeSelf());
    w.Step(0.2);
    EXPECT_TRUE(offer->obj_BtnLoseIt->activeSelf());

    w.pointer().Tap(ScreenWorld::CentreOf(*offer->obj_BtnVideoAds));
    w.Step(0.2);
    Device::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(offer->isOpened);
    const CharSkin_Save& won = w.save().listCharSkin->at(size_t(id));
    EXPECT_TRUE(won.isUnlock && won.isBuy);
    EXPECT_EQ(w.save().idCharSkin, id);
    EXPECT_EQ(w.gui().playerInstance->idCharSkin, id);
    EXPECT_TRUE(w.gui().playerInstance->characterModel->gameObject()->activeSelf());
}

// The timer starts at 0 for a new save and at 100 for a returning player,
// whose first offer can come at the first menu past 20 seconds of play.
TEST(SkinOffer, ItsTimerStartsAtOneHundredForAReturningPlayer) {
    std::string folder = (std::filesystem::temp_directory_path() / "arena-offer-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // The order matters: the first pass runs on an empty folder and saves into it, and the second
    // finds that save and counts as returning.
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "returning" : "new");
        ScreenWorld w(folder);
        w.OpenArenaMenu();
        const float start = returning ? 100 : 0;
        EXPECT_GE(w.gm().timeOffer, start);
        // The ten seconds of slack cover the frames that opening the menu takes.
        EXPECT_LT(w.gm().timeOffer, start + 10);
        EXPECT_FALSE(OfferOpen(w));
        // With play already pressed, the timer alone decides between the two passes.
        w.save().amountClick_BtnPlay = 1;
        DataLoader::SaveGame();
        // A returning timer at 100.5 gets 20.5 s more and reaches 121, past the 120 limit; a new
        // player's ends at 21.
        w.Step(21 - (w.gm().timeOffer - start));  // 21 s of play since the start
        w.form().Reload_Rank();
        EXPECT_EQ(OfferOpen(w), returning);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// With no video ready the press fails at once, closes the offer and gives nothing.
TEST(SkinOffer, APressWithNoVideoReadyClosesTheOfferAndGivesNothing) {
    // Set before the world is built, so that no video can have loaded by the time of the press.
    AdNetworkBehaviour empty;
    empty.fill = AdFill::Empty;
    AdNetwork::SetBehaviour(empty);
    ScreenWorld w;
    w.OpenArenaMenu();
    w.gui().ShowPopup_Offer(true);
    auto* offer = dynamic_cast<Popup_Offer*>(w.gui().popup_Offer.get());
    ASSERT_TRUE(offer && offer->isOpened);
    const int id = offer->idCharSkin;
    w.pointer().Tap(ScreenWorld::CentreOf(*offer->obj_BtnVideoAds));
    w.Step(0.2);
    AdNetwork::SetBehaviour({});
    EXPECT_FALSE(offer->isOpened);
    EXPECT_FALSE(w.save().listCharSkin->at(size_t(id)).isUnlock);
    int failed = 0;
    for (const std::string& e : TestFiles::AnalyticsEvents())
        failed += e == "ads_reward_fail:Unlock CharSkin By Offer";
    // One press must report one failure, neither lost nor sent twice.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(w.gui().playerInstance->characterModel->gameObject()->activeSelf());
}
