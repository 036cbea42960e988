// Whole days through the real screens: the Zombie City screen, the match,
// the end-of-match popup and the next scene.
#include <gtest/gtest.h>

#include "CityScreen.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/ZombieCityDays.h"
#include "platform/ui/Text.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "screens/Popup_EndGame.h"
#include "zombie_city/FormZombieCity.h"

namespace {
// The earlier play brings up the upgrade panel, which StartDay then leaves through its play
// button.
void NoRating(GameSave& save) {
    save.starRate_Zombie = 0;
    save.playTime_ZombieCity = 1;
}

// Ends the running day and waits for the results.
Popup_EndGame& EndDay(CityScreen& w, bool win) {
    PlayerController& player = *w.gui().playerInstance;
    if (win) {
        // With nobody left waiting to spawn, killing the zombies now in the list ends the day.
        // Each takes exactly its remaining health as damage, and the dead or missing ones are
        // skipped.
        w.gm().amountAIWait = 0;
        for (size_t i = 1; i < w.gui().listAllChar.size(); ++i)
            if (CharacterBase* z = w.gui().listAllChar[i].get(); z && z->Hp > 0)
                z->ReceiveDamage(&player, z->Hp);
    } else {
        player.Hp = 0;
        w.gm().StopGameByPlayerDead();
    }
    EXPECT_TRUE(w.StepUntil([&w] {
        PopupBase* p = w.gui().popup_EndGame.get();
        return p && p->isOpened;
    })) << "no results";
    return *static_cast<Popup_EndGame*>(w.gui().popup_EndGame.get());
}

void StartDay(CityScreen& w) {
    w.Step(1);
    // The ability offer lies over the panel, so it is closed before the play button is pressed; a
    // scene without an offer goes straight on.
    if (PopupBase* offer = w.gui().popup_SelectAbility.get()) offer->Close(true);
    w.city().BtnPlayGame();
    w.RunDay();
}
}  // namespace

TEST(ZombieCityDays, AWonDayLeadsToTheNextAndALostOneIsPlayedAgain) {
    CityScreen w;
    w.Enter([](GameSave& s) {
        NoRating(s);
        // Levels count from 0 and labels from 1: level 3 is played as day 4, and winning it books
        // level 4, shown as day 5.
        s.zombie_level_old = 3;
    });
    StartDay(w);
    Popup_EndGame& won = EndDay(w, true);
    EXPECT_EQ(won.txt_Title_ZombieCity_Win->text, "你存活了天数  4!") << "the day played";
    EXPECT_EQ(w.save().zombie_level, 4) << "booked when the day ended";
    // The popup belongs to the scene that Continue leaves, so its title is read before this and
    // not after.
    won.BtnContinue();
    FormZombieCity& next = w.NextDay();
    EXPECT_EQ(w.save().zombie_level, 4);
    EXPECT_EQ(w.save().zombie_level_old, 4);
    EXPECT_EQ(next.txt_Day_Upgrade->text, "天数 5");
    EXPECT_EQ(w.save().goldIcrease, 0) << "the day's gold is paid when the next one opens";

    StartDay(w);
    // A loss books nothing: level 4 stays, and the next screen shows day 5 again.
    EndDay(w, false).BtnContinue();
    FormZombieCity& again = w.NextDay();
    EXPECT_EQ(w.save().zombie_level, 4);
    EXPECT_EQ(again.txt_Day_Upgrade->text, "天数 5");
}

TEST(ZombieCityDays, WinningDayZKeepsTheRegularDayForTheMenu) {
    CityScreen w;
    w.Enter(
        [](GameSave& s) {
            NoRating(s);
            // Level 10 is the regular day set aside while Day Z is played; the menu shows it as
            // 11.
            s.zombie_level_old = 10;
        },
        true);
    StartDay(w);
    EndDay(w, true).BtnContinue();
    ASSERT_TRUE(w.StepUntil([] {
        GUIManager* gui = GUIManager::instance.get();
        return gui && gui->formGamePlay && gui->formGamePlay->isOpened;
    })) << "Day Z goes back to the arena menu";
    EXPECT_EQ(w.save().zombie_level, DayZ_Level);
    EXPECT_EQ(w.save().zombie_level_old, 10);
    EXPECT_EQ(w.form().txt_ZombieCity_Level->text, "11");
    w.Step(1.1);
    EXPECT_FALSE(w.form().obj_DayZ->activeSelf()) << "Day Z was entered today";
}

TEST(ZombieCityDays, TheLastDayOfTheLastCityIsKept) {
    CityScreen w;
    const GameContent& content = GameContent::instance();
    // The last level counted from 0 over all cities: 3 cities of 10 days would give 29. Winning it
    // has no next day to move to, so both levels must stay there.
    const int last = content.gameManager.MAX_DAY * int(content.listDataLevel.size()) - 1;
    w.Enter([last](GameSave& s) {
        NoRating(s);
        s.zombie_level_old = last;
    });
    StartDay(w);
    EndDay(w, true).BtnContinue();
    w.NextDay();
    EXPECT_EQ(w.save().zombie_level, last);
    EXPECT_EQ(w.save().zombie_level_old, last);
}
