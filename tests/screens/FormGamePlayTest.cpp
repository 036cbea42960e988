#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/SaveDate.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPosition.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "screens/Popup_Pause.h"

namespace {
float BarWidth(FormGamePlay& form) {
    return form.img_ExpCore->GetComponent<RectTransform>()->sizeDelta.x;
}
}  // namespace

TEST(MainMenu, ExperienceBarFillsToItsThreshold) {
    ScreenWorld w;
    w.OpenArenaMenu();
    int need = w.gm().amountExp_NextRank.at(0);
    struct Case {
        int exp;
        float width;
    } cases[] = {{0, 0},
                 {need / 2, FormGamePlay::kExpBarWidth * (need / 2) / float(need)},
                 {need, FormGamePlay::kExpBarWidth},
                 {need * 3, FormGamePlay::kExpBarWidth}};
    for (const auto& c : cases) {
        w.save().rank = 0;
        w.save().exp = c.exp;
        w.form().Reload_Rank();
        EXPECT_FLOAT_EQ(BarWidth(w.form()), c.width) << "exp " << c.exp;
    }
}

TEST(MainMenu, ZombieCityUnlocksTwelveMinutesAfterTheTutorial) {
    ScreenWorld w;
    LocalDateTime now = SaveDate::Make(2026, 5, 1, 10, 0, 0);
    SaveDate::SetClock([&now] { return now; });
    w.OpenArenaMenu();
    FormGamePlay& form = w.form();
    w.save().unlockZombieCity = false;
    w.save().timeCompletedTutorial =
        SaveDate::Format(now - std::chrono::minutes(11) - std::chrono::seconds(59));
    w.Step(1.05);
    EXPECT_EQ(form.txt_ZombieCity_TimeUnlock->text, "00 : 01");
    EXPECT_TRUE(form.obj_ZombieCity_Lock->activeSelf());
    EXPECT_FALSE(w.save().unlockZombieCity);
    now += std::chrono::seconds(1);
    w.Step(1.05);
    EXPECT_TRUE(w.save().unlockZombieCity);
    EXPECT_FALSE(form.obj_ZombieCity_Lock->activeSelf());
    EXPECT_TRUE(form.obj_ZombieCity_Unlock->activeSelf());
    EXPECT_FALSE(form.txt_ZombieCity_TimeUnlock->gameObject()->activeSelf());
}

TEST(MainMenu, LockedZombieCityOpensTheUnlockPopup) {
    ScreenWorld w;
    w.OpenArenaMenu();
    w.save().unlockZombieCity = false;
    w.form().BtnZombieCity(false);
    ASSERT_TRUE(w.gui().popup_UnlockZombieCity);
    EXPECT_TRUE(w.gui().popup_UnlockZombieCity->isOpened);
    EXPECT_EQ(w.gui().async, nullptr);
}

TEST(MainMenu, OneMatchSkinIsTakenOffWhenTheMenuComesBack) {
    ScreenWorld w;
    w.OpenArenaMenu();
    GameSave& save = w.save();
    ASSERT_TRUE(save.listCharSkin && save.listCharSkin->size() > 3);
    CharSkin_Save& skin = (*save.listCharSkin)[3];
    skin.isBuy = false;
    skin.isUnlock = true;
    skin.amountVideAds = 1;
    skin.play1Game_Unlock1Time = true;
    save.idCharSkin = 3;
    w.gui().ChangeForm(FormUI::FormGamePlay_0);
    w.Step(0.5);
    EXPECT_EQ(save.idCharSkin, 0);
    EXPECT_FALSE((*save.listCharSkin)[3].isUnlock);
}

TEST(MainMenu, PlaySwapsColoursWithTheOpponentWearingTheSkinsColour) {
    ScreenWorld w;
    w.OpenArenaMenu();
    GameManager& gm = w.gm();
    int skin = -1;
    for (size_t i = 0; i < gm.listCharSkin.size(); ++i)
        if (gm.listCharSkin[i].idMaterial >= 0) skin = static_cast<int>(i);
    ASSERT_GE(skin, 0);
    int m = gm.listCharSkin[static_cast<size_t>(skin)].idMaterial;
    PlayerController& player = *w.gui().playerInstance;
    ASSERT_GT(w.gui().listAllChar.size(), 1u);
    CharacterBase& rival = *w.gui().listAllChar[1];
    int old = m == 0 ? 1 : 0;
    player.idMaterial = old;
    rival.idMaterial = m;
    w.save().idCharSkin = skin;
    w.form().BtnStart();
    EXPECT_EQ(player.idMaterial, m);
    EXPECT_EQ(rival.idMaterial, old);
    EXPECT_EQ(rival.color, gm.listColors.at(static_cast<size_t>(old)));
    EXPECT_TRUE(gm.isGameRunning);
    EXPECT_FALSE(w.form().isMainMenu);
    EXPECT_EQ(w.save().amountClick_BtnPlay, 1);
}

TEST(MainMenu, SkinWithoutItsOwnColourChangesNoColourAtPlay) {
    ScreenWorld w;
    w.OpenArenaMenu();
    PlayerController& player = *w.gui().playerInstance;
    CharacterBase& rival = *w.gui().listAllChar.at(1);
    w.save().idCharSkin = 1;  // a skin with no colour of its own
    int mine = player.idMaterial, theirs = rival.idMaterial;
    w.form().BtnStart();
    EXPECT_EQ(player.idMaterial, mine);
    EXPECT_EQ(rival.idMaterial, theirs);
}

TEST(MainMenu, AMenuSlideCutByTheRefreshEndsAtItsPlace) {
    ScreenWorld w;
    w.OpenArenaMenu();
    FormGamePlay& form = w.form();
    w.gm().amountReloadForm = 6;  // past five, each refresh switches the slides off
    form.BtnSetting();
    w.Step(1);
    const int32_t ticks = w.gm().amountReloadForm;
    ASSERT_TRUE(w.StepUntil([&] { return w.gm().amountReloadForm != ticks; }));
    w.Step(0.9);  // the next refresh comes 0.1 s into the slide back
    dynamic_cast<Popup_Pause&>(*w.gui().popup_Pause).BtnClose();
    w.Step(2);
    std::vector<TweenPosition*> slides{form.twn_Pos_Gold_MainMenu.get()};
    for (auto& t : form.twn_Pos_MainMenu) slides.push_back(t.get());
    for (TweenPosition* t : slides) {
        const Vector3 at = t->transform()->localPosition();
        EXPECT_NEAR(at.x, t->to.x, 1e-3f) << t->gameObject()->name();
        EXPECT_NEAR(at.y, t->to.y, 1e-3f) << t->gameObject()->name();
    }
}
