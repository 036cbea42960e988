/*
 * Drives the real screens through a ScreenWorld: each test opens a menu or a start-up scene, calls
 * GUIManager as the game does, then steps simulated time and checks what is shown. Waits are
 * tested by stepping to just before and just after the moment something should happen, so the step
 * lengths and their order carry the meaning. GUIManager is fetched afresh after a scene change,
 * and a reference to it is kept only in tests that stay in one scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenWorld.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "scenes/ScreenScene.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "screens/Popup_Revive.h"
#include "services/FireBaseManager.h"

namespace {
// The cover counts as down only when its tween has run forwards to the end. A tween at factor 1
// whose direction is negative is about to run back, so it already counts as up.
bool CoverUp(GUIManager& gui) {
    return gui.twn_FakeLoading->tweenFactor() < 1 || gui.twn_FakeLoading->direction() < 0;
}
bool Blocked(GUIManager& gui) {
    return gui.obj_BlockInput->activeSelf();
}
}  // namespace

TEST(ScreenManager, ArenaToArenaShowsNoCoverOnEitherSide) {
    ScreenWorld w;
    w.OpenArenaMenu();
    w.gui().ChangeForm(FormUI::FormGamePlay_1);
    // Checked before any frame has run, because a cover raised by ChangeForm itself would show
    // here first. The loop below then watches half a second of the new scene, 30 frames.
    EXPECT_FALSE(CoverUp(w.gui()));
    w.Frame();
    EXPECT_EQ(SceneManager::activeSceneName(), "FormGamePlay_1");
    EXPECT_EQ(GUIManager::formLast, FormUI::FormGamePlay_0);
    for (int i = 0; i < 30; ++i) {
        w.Frame();
        EXPECT_FALSE(CoverUp(w.gui())) << "frame " << i;
    }
    EXPECT_TRUE(w.form().isOpened);
}

TEST(ScreenManager, IntoAndOutOfZombieCityShowTheLoadingScreenAndClearThePause) {
    ScreenWorld w;
    w.OpenArenaMenu();
    // The order matters: the first pass goes from the arena into Zombie City and the second starts
    // there and comes back, so both directions are covered.
    for (FormUI next : {FormUI::FormZombieCity, FormUI::FormGamePlay_0}) {
        SCOPED_TRACE(GUIManager::FormName(next));
        // Set by hand before each change, so that the check after ChangeForm proves the call
        // itself cleared it.
        GUIManager::isPause = true;
        w.gui().ChangeForm(next);
        EXPECT_FALSE(GUIManager::isPause);
        EXPECT_TRUE(w.gui().obj_Loading->activeSelf());
        EXPECT_FALSE(w.gui().txt_Loading->text.empty());
        EXPECT_TRUE(Blocked(w.gui()));
        // 0.9 s is short of the one second wait and 1.1 s is past it, which pins the start of the
        // load between the two.
        w.Step(0.9);
        EXPECT_EQ(w.gui().async, nullptr) << "the load waits a second";
        w.Step(0.2);
        EXPECT_EQ(SceneManager::activeSceneName(), GUIManager::FormName(next));
        w.Step(2);
        EXPECT_TRUE(w.gui().formCurrent->isOpened);
    }
}

TEST(ScreenManager, IntoTheTutorialFadesNoCoverIn) {
    ScreenWorld w;
    w.OpenArenaMenu();
    w.gui().ChangeForm(FormUI::FormTutorial);
    EXPECT_FALSE(CoverUp(w.gui()));
    // The load has begun within the call, with no wait first, unlike the change that goes through
    // the loading screen.
    EXPECT_NE(w.gui().async, nullptr);
}

TEST(ScreenManager, ChangeFormTwiceLoadsOnlyTheFirst) {
    ScreenWorld w;
    w.OpenArenaMenu();
    w.gui().ChangeForm(FormUI::FormGamePlay_1);
    // The first change is still pending here, as no frame has run. The second request must be
    // dropped, not queued or put in place of the first.
    w.gui().ChangeForm(FormUI::FormGamePlay_2);
    w.Frame();
    EXPECT_EQ(SceneManager::activeSceneName(), "FormGamePlay_1");
}

TEST(ScreenManager, ReleasingTheBlockDuringATimedBlockWaitsForItsEnd) {
    ScreenWorld w;
    w.OpenArenaMenu();
    GUIManager& gui = w.gui();
    // The menu's own block has to be over, or it would be mistaken for the ones made below.
    ASSERT_FALSE(Blocked(gui));
    gui.BlockInput(2.0f);
    gui.BlockInput(true);
    // This release comes at 0 s of a 2 s block. The cover must still be there at 1.5 s and gone at
    // 2.1 s.
    gui.BlockInput(false);
    w.Step(1.5);
    EXPECT_TRUE(Blocked(gui)) << "released early";
    w.Step(0.6);
    EXPECT_FALSE(Blocked(gui));
    gui.BlockInput(true);
    w.Step(1);
    EXPECT_TRUE(Blocked(gui)) << "the untimed block holds once the timed one is over";
    gui.BlockInput(false);
    EXPECT_FALSE(Blocked(gui));
}

TEST(ScreenManager, BackKeyClosesOnlyAClosableTopPopupWithInputFree) {
    ScreenWorld w;
    w.OpenArenaMenu();
    GUIManager& gui = w.gui();
    w.pointer().PressKey(KeyCode::Escape);
    w.Frame();  // no popup: nothing happens
    gui.ShowPopup_Weapon();
    // Shown after the weapon popup, so this one is on top and is the one the back key addresses.
    gui.ShowPopup_Pause(false, false, true);
    PopupBase* weapon = gui.popup_Weapon.get();
    PopupBase* pause = gui.popup_Pause.get();
    pause->isCloseByEscape = false;
    w.pointer().PressKey(KeyCode::Escape);
    w.Frame();
    EXPECT_TRUE(pause->isOpened);
    EXPECT_TRUE(weapon->isOpened) << "only the top popup is considered";
    pause->isCloseByEscape = true;
    gui.BlockInput(true);
    w.pointer().PressKey(KeyCode::Escape);
    w.Frame();
    EXPECT_TRUE(pause->isOpened) << "the input cover swallows the back key";
    gui.BlockInput(false);
    w.pointer().PressKey(KeyCode::Escape);
    w.Frame();
    EXPECT_FALSE(pause->isOpened);
    // One key press closes one popup: the weapon popup below does not go with it.
    EXPECT_TRUE(weapon->isOpened);
}

TEST(ScreenManager, KillTextsReuseTheirSlotsInARing) {
    ScreenWorld w;
    w.OpenArenaMenu();
    GUIManager& gui = w.gui();
    size_t slots = gui.txt_AddKillPoint.size();
    ASSERT_GE(slots, 2u);
    // Two more calls than slots, so the ring wraps. With 5 slots the values 1 to 7 are shown: 6
    // and 7 overwrite slots 0 and 1, slot 2 still holds 3, and the index ends at 2, where the next
    // text goes.
    for (size_t i = 0; i < slots + 2; ++i) gui.ShowTextWhenKill(static_cast<int>(i + 1));
    EXPECT_EQ(gui.txt_AddKillPoint[0]->text, "+ " + std::to_string(slots + 1));
    EXPECT_EQ(gui.txt_AddKillPoint[1]->text, "+ " + std::to_string(slots + 2));
    EXPECT_EQ(gui.txt_AddKillPoint[2]->text, "+ 3");
    EXPECT_EQ(gui.id_TextKillPoint, 2);
}

TEST(ScreenManager, SizeUpTextRoundsHalvesToEven) {
    // The text is four times the scale with at most one decimal. 1.0625 gives 4.25 and 1.1875
    // gives 4.75, both exact in binary and so true ties: they go to the even digits, 4.2 and 4.8.
    // Rounding halves up would give 4.3 for the first. Mode 2 ignores the scale.
    struct Case {
        float huge;
        int mode;
        const char* text;
    } cases[] = {{1.0f, 1, "4 m"},
                 {1.3f, 1, "5.2 m"},
                 {1.0625f, 1, "4.2 m"},
                 {1.1875f, 1, "4.8 m"},
                 {1.1875f, 2, "Level Up"}};
    for (const auto& c : cases)
        EXPECT_EQ(GUIManager::SizeUpText(c.huge, c.mode), c.text) << c.huge << " mode " << c.mode;
}

TEST(ScreenManager, FirstFormWaitsFourSecondsForAMissingRemoteConfiguration) {
    // OpenArenaMenu cannot be used here, since it returns only once the form is open, and the wait
    // before that is what is measured.
    ScreenWorld w([] { GameContent::instance().gameManager.isSkipTut = true; });
    w.LoadScene(ScreenScene::kStartUpScene);
    // A configuration that never answers.
    Destroy(FireBaseManager::me->gameObject());
    w.Step(3.9);
    EXPECT_FALSE(w.gui().formCurrent->isOpened);
    // 4.1 s in total, just past the limit. The flag shows that the form was opened by the timeout.
    w.Step(0.2);
    EXPECT_TRUE(w.gui().isOpenForm_NoRemoteConfig);
    EXPECT_TRUE(w.gui().formCurrent->isOpened);
}

TEST(ScreenManager, RevivePriceFollowsTheRankAndTheCountdownEndsTheMatch) {
    ScreenWorld w;
    w.OpenArenaMenu();
    for (auto [rank, price] : {std::pair{0, 50}, std::pair{3, 200}}) {
        // The rank is set before the popup is shown, as the price is worked out for that showing.
        w.save().rank = rank;
        w.gui().ShowPopup_Revive();
        auto* popup = dynamic_cast<Popup_Revive*>(w.gui().popup_Revive.get());
        ASSERT_TRUE(popup && popup->isOpened);
        EXPECT_EQ(popup->goldRevive, price);
        ASSERT_TRUE(popup->txt_Gold);
        EXPECT_EQ(popup->txt_Gold->text, std::to_string(price)) << "rank " << rank;
        // Without its cancel action the popup just closes, so the next rank is tried from the same
        // menu.
        popup->onCancel = nullptr;
        popup->Close(false);
    }
    // The countdown part needs a match under way that can end. It is still running at 5.8 s and
    // has ended the match by 6.2 s.
    w.form().BtnStart();
    w.gui().ShowPopup_Revive();
    w.Step(5.8);
    EXPECT_FALSE(w.gm().isGameEnded);
    w.Step(0.4);
    EXPECT_TRUE(w.gm().isGameEnded);
}

TEST(ScreenManager, PopupsAreCreatedOnceAndTheLastShownIsOnTop) {
    ScreenWorld w;
    w.OpenArenaMenu();
    GUIManager& gui = w.gui();
    gui.ShowPopup_Weapon();
    // A weak handle, so that a popup made again at the freed one's address
    // does not pass for the same one.
    Ref<PopupBase> weapon = gui.popup_Weapon;
    gui.ShowPopup_CharacterSkin();
    // Closed while the skin popup lies over it. Showing it again must bring back the same object
    // and move it to the front.
    weapon->Close(true);
    gui.ShowPopup_Weapon();
    ASSERT_TRUE(weapon) << "destroyed";
    EXPECT_EQ(gui.popup_Weapon.get(), weapon.get()) << "created again";
    // Three calls to show, but two children: the repeated one added none. Index 1 is the last of
    // the two, and later siblings are drawn over earlier ones.
    EXPECT_EQ(gui.popupCanvas->transform()->childCount(), 2);
    EXPECT_EQ(weapon->transform()->GetSiblingIndex(), 1) << "the last shown is drawn on top";
}

TEST(ScreenManager, LeavingTheTutorialWaitsAFewTenthsBehindTheCover) {
    ScreenWorld w;
    // The tutorial is not skipped in this world, so the start-up scene leads into it.
    w.LoadScene(ScreenScene::kStartUpScene);
    ASSERT_TRUE(w.StepUntil([] { return SceneManager::activeSceneName() == "FormTutorial"; }));
    // The tutorial's stand-in hands over half a second after it is shown.
    ASSERT_TRUE(w.StepUntil([&] { return w.gui().isChangeForm; }));
    EXPECT_TRUE(CoverUp(w.gui()));
    EXPECT_TRUE(Blocked(w.gui()));
    // The change is under way but the load has not begun; the cover and the input block are
    // already in place for the wait.
    EXPECT_EQ(w.gui().async, nullptr);
    w.Step(0.35);
    EXPECT_EQ(SceneManager::activeSceneName(), "FormGamePlay_0");
}
