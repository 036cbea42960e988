#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/SaveDate.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"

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

TEST(MainMenu, DayZIsOfferedOnceADayToAReturningPlayerWithZombieCity) {
    ScreenWorld w;
    SaveDate::SetClock([] { return SaveDate::Make(2026, 5, 10, 18, 0, 0); });
    w.OpenArenaMenu();
    struct Case {
        const char* name;
        bool unlocked;
        int daysPlayed;
        int enteredOn;  // "save_day_z": the day of the month Day Z was last entered, 0 never
        int levelOld;
        bool shown;
    } cases[] = {
        {"back on the second day", true, 2, 0, 3, true},
        {"entered yesterday", true, 9, 9, 3, true},
        {"entered today", true, 9, 10, 3, false},
        {"the first day", true, 1, 0, 3, false},
        {"Zombie City locked", false, 2, 0, 3, false},
        {"the regular days reached Z", true, 2, 0, FormGamePlay::kDayZ, false},
    };
    for (const Case& c : cases) {
        w.save().unlockZombieCity = c.unlocked;
        w.save().daysPlayed = c.daysPlayed;
        w.save().zombie_level_old = c.levelOld;
        StoredSettings::SetInt(FormGamePlay::kSaveDayZ, c.enteredOn);
        w.Step(1.05);
        EXPECT_EQ(w.form().obj_DayZ->activeSelf(), c.shown) << c.name;
    }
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
