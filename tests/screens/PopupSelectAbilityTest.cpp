/*
 * Checks the ability offer that opens a Zombie City day: the weighted draw of two candidates, the
 * switch between them, taking one by video and declining. The draw writes the candidates to the
 * save, Show puts one on the card, and a finished video moves it into the match (ability_Cur) and
 * the save. Taking and declining expect the day to be held by GUIManager::isPause, so tests set it
 * first. Two kinds of number are in use: the save holds list indexes, while the match holds the
 * ability type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchPopupWorld.h"
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Card_Ability.h"
#include "screens/GUIManager.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_SelectAbility.h"
#include "screens/SmallPopupTemplates.h"

namespace {
class PopupSelectAbility : public MatchPopupWorld {
  protected:
    void SetUp() override {
        MatchPopupWorld::SetUp();
        // Comes after the base SetUp, which provides the save, the managers and the popup
        // templates used below.
        save().idMode = 2;
        gm = GameManager::instance.get();
        player->CharacterBase::PlayerController =
            player;  // the self-link the player's template sets
        popup = Instantiate(*Resources::Load("Popup/Popup_SelectAbility"))
                    ->GetComponent<Popup_SelectAbility>();
    }
    // The ability on the card, as its index in the ability list.
    int Shown() const { return popup->ability->idAbility; }
    // The list index of an ability type in the content.
    static int IndexOf(Ability type) {
        const auto& list = GameContent::instance().listAbility;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].ability_Type == type) return int(i);
        // Reports the failure but lets the test run on with index 0, because a function that
        // returns a value cannot use the ASSERT macros.
        ADD_FAILURE() << "no ability " << int(type) << " in the content";
        return 0;
    }
    // Replaces the content's abilities with bare entries that differ in their weight, so the odds
    // follow from the test alone. TearDown renews the content.
    static void Weights(std::vector<int> weights) {
        auto& list = GameContent::instance().listAbility;
        list.clear();
        for (int w : weights) {
            Data_Ability a;
            a.rate_StartGame = w;
            list.push_back(a);
        }
    }

    GameManager* gm = nullptr;
    Popup_SelectAbility* popup = nullptr;
};
}  // namespace

TEST_F(PopupSelectAbility, TheDrawSkipsTheLastFirstCandidateAndThenTheNewOne) {
    Weights({10, 0, 30});
    for (int seed = 0; seed < 100; ++seed) {
        Random::InitState(uint64_t(seed));
        // Set again on each pass because the draw overwrites it. Without entry 2 the weights sum
        // to 10 + 0, all of them on entry 0.
        save().idAbility_Cur_1 = 2;
        Popup_SelectAbility::RandomAbility_StartGame();
        ASSERT_EQ(save().idAbility_Cur_1, 0) << "r in 1..10 always lands on entry 0";
        ASSERT_EQ(save().idAbility_Cur_2, 2) << "entry 0 excluded, only entry 2 weighs";
    }
    // Excluding the weightless entry 1, the first pick follows the weights 10 : 30.
    int first0 = 0;
    // Goes on from the last seed set above, so the run is repeatable.
    for (int draw = 0; draw < 400; ++draw) {
        save().idAbility_Cur_1 = 1;
        Popup_SelectAbility::RandomAbility_StartGame();
        first0 += save().idAbility_Cur_1 == 0;
        // Entry 1 weighs nothing, so the second candidate is whichever of 0 and 2 the first is
        // not.
        ASSERT_EQ(save().idAbility_Cur_2, save().idAbility_Cur_1 == 0 ? 2 : 0);
    }
    // Entry 0 has 10 of 40 parts, so about 100 of 400 draws are expected. The spread is about 9,
    // and the limits at 40 either way leave ample room.
    EXPECT_GT(first0, 60);
    EXPECT_LT(first0, 140);
    // No weight left: both candidates stay.
    Weights({0, 0, 0});
    // Two different values, so a draw that cleared or swapped the candidates would show.
    save().idAbility_Cur_1 = 1;
    save().idAbility_Cur_2 = 2;
    Popup_SelectAbility::RandomAbility_StartGame();
    EXPECT_EQ(save().idAbility_Cur_1, 1);
    EXPECT_EQ(save().idAbility_Cur_2, 2);
}

TEST_F(PopupSelectAbility, APlayerWhoStartsBiggerIsNeverOfferedToStartBigger) {
    struct Case {
        bool startsBigger;
        int first, second;
        std::vector<int> shown;  // on opening, after one switch, after two
    };
    // Entry 0 is the offer to start bigger. For a player who already does, it is replaced by 1 as
    // the first candidate and by 2 as the second, so 0 and 0 become 1 and 2 and the switch still
    // shows two different abilities.
    for (const Case& c : {Case{false, 0, 5, {0, 5, 0}}, Case{true, 0, 5, {1, 5, 1}},
                          Case{true, 0, 0, {1, 2, 1}}, Case{true, 3, 0, {3, 2, 3}}}) {
        SCOPED_TRACE(testing::Message() << c.startsBigger << " " << c.first << " " << c.second);
        gm->isStartBigger = c.startsBigger;
        save().idAbility_Cur_1 = c.first;
        save().idAbility_Cur_2 = c.second;
        popup->Show();
        std::vector<int> shown{Shown()};
        popup->BtnChangeAbility();
        shown.push_back(Shown());
        popup->BtnChangeAbility();
        shown.push_back(Shown());
        EXPECT_EQ(shown, c.shown);
        // The card must agree with the list the match uses, in type and name, for the ability
        // shown last.
        const Data_Ability& a = gm->listAbility[size_t(Shown())];
        EXPECT_EQ(popup->ability->ability_Type, int(a.ability_Type));
        EXPECT_EQ(popup->ability->txt_Name->text, a.name_Ability);
        popup->Close(true);
    }
    EXPECT_EQ(Count("show_ability_offer"), 4);
    // Four cases with two switches each; the offer itself is counted once per opening.
    EXPECT_EQ(Count("show_ability_offer_change"), 8);
}

TEST_F(PopupSelectAbility, DecliningWorksOnlyWhileTheDayIsHeld) {
    // An ability already in force, so the test can see whether a decline clears it.
    gm->ability_Cur = int(Ability::Piercing);
    popup->Show();
    popup->BtnNoThanks();
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "not paused yet: nothing happens";
    EXPECT_EQ(gm->ability_Cur, int(Ability::Piercing));

    GUIManager::isPause = true;
    popup->BtnNoThanks();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(gm->ability_Cur, int(Ability::None));
    EXPECT_TRUE(GUIManager::isPause) << "the upgrade panel's play button starts the day";
}

TEST_F(PopupSelectAbility, AFailedVideoKeepsThePopupAndTheAbility) {
    AdNetworkBehaviour empty;
    empty.fill = AdFill::Empty;
    AdNetwork::SetBehaviour(empty);
    AdsReady();
    GUIManager::isPause = true;
    save().idAbility_Cur = 6;
    // The second Show follows without a close and still counts as a new showing, which allows one
    // more offer click.
    for (int showing = 0; showing < 2; ++showing) {
        popup->Show();
        popup->BtnSelectByVideoAds();
        popup->BtnSelectByVideoAds();
        world.Step(0.1);
    }
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(gm->ability_Cur, int(Ability::None));
    // The failed videos must leave the stored choice at the 6 set above.
    EXPECT_EQ(save().idAbility_Cur, 6);
    EXPECT_EQ(player->BulletCount, 1);
    EXPECT_EQ(Count("show_ability_offer_click"), 2) << "once per showing";
    EXPECT_EQ(Count("ads_reward_click:Select Ability"), 2 + 4);
    // Two showings with two presses each; every press found no video.
    EXPECT_EQ(Count("ads_reward_fail:Select Ability"), 4);
    EXPECT_EQ(Count("ads_reward_complete:Select Ability"), 0);
}

TEST_F(PopupSelectAbility, TheVideoButtonFollowsTheNetworkAndAPressWithoutAVideoSaysSo) {
    AdNetworkBehaviour empty;
    empty.fill = AdFill::Empty;
    AdNetwork::SetBehaviour(empty);
    AdsReady();
    GUIManager::isPause = true;  // the day is held: only real time runs
    popup->Show();
    // Past one second, so the button has checked the network at least once since opening.
    world.Step(1.1);
    ASSERT_TRUE(popup->btn_VideoAds && popup->img_BtnVideoAds && popup->obj_NoVideo);
    // A reference to the live button, so the later checks see its current colour.
    const KitButton& take = *popup->btn_VideoAds;
    EXPECT_EQ(take.faceColor, KitStyle::kGrey);
    EXPECT_EQ(popup->img_BtnVideoAds->sprite, MatchPopupTemplates::VideoOff());
    EXPECT_FALSE(popup->obj_NoVideo->activeSelf());
    popup->BtnSelectByVideoAds();
    EXPECT_TRUE(popup->obj_NoVideo->activeSelf()) << "the press found no video";

    AdNetworkBehaviour fill;
    fill.fillRate = 1;
    AdNetwork::SetBehaviour(fill);
    // The network asks again at a time the test does not fix, so it waits in half seconds, 20 s at
    // most, and stops once the button turns green.
    for (int i = 0; i < 40 && take.faceColor != KitStyle::kGreen; ++i) world.Step(0.5);
    EXPECT_EQ(take.faceColor, KitStyle::kGreen);
    EXPECT_EQ(popup->img_BtnVideoAds->sprite, MatchPopupTemplates::VideoOn());
    // The notice from the failed press goes away once there is a video to offer.
    EXPECT_FALSE(popup->obj_NoVideo->activeSelf());
}

TEST_F(PopupSelectAbility, AnAbilityTakenByVideoActsInPlay) {
    struct Case {
        Ability type;
        float hugeLevels;  // growth, in levels
        float speedFactor;
        int bullets;
        int goldPerKill;
    };
    // Each row changes one value and leaves the others at their neutral figure, so an ability that
    // also touched something else would fail.
    const Case cases[] = {
        {Ability::StartBigger, 1, 1, 1, 1},
        {Ability::MoveFaster, 0, 1.25f, 1, 1},
        {Ability::BulletPlus, 0, 1, 2, 1},
        {Ability::GoldMiner, 0, 1, 1, 2},
    };
    CharacterBase* victim = gui->listAllChar[1].get();
    for (const Case& c : cases) {
        SCOPED_TRACE(AbilityNames[size_t(c.type)]);
        // Each pass uses up a video, so the next one needs time to load.
        AdsReady();
        // All passes share one player, so what the previous ability changed is put back by hand
        // before the speed is measured.
        gm->ability_Cur = 0;
        gm->isGameRunning = true;
        player->Huge = gm->hugeBase;
        player->BulletCount = 1;
        player->point_gold = player->kill_Exp = player->level = 0;
        player->Hp = 1;
        player->ReloadSpeed();
        const float speed = player->speed;
        GUIManager::isPause = true;
        save().idAbility_Cur_1 = IndexOf(c.type);
        popup->Show();
        popup->BtnSelectByVideoAds();
        world.Step(0.1);
        ASSERT_FALSE(popup->gameObject()->activeSelf());
        // The match keeps the type and the save keeps the list index; the two need not be equal.
        EXPECT_EQ(gm->ability_Cur, int(c.type));
        EXPECT_EQ(save().idAbility_Cur, IndexOf(c.type));
        EXPECT_FLOAT_EQ(player->Huge, gm->hugeBase + gm->hugeLevelUp * c.hugeLevels);
        // The speed factor: the skin and upgrade parts are 0 for a fresh save.
        const float grown = (player->Huge + 0.5f) / (gm->hugeBase + 0.5f);
        // Speed is a fixed 0.2 plus a part that grows with size and with the ability's factor, so
        // the 0.2 is taken off before comparing. For MoveFaster the size is unchanged, grown is 1
        // and the ratio is 1.25; for StartBigger the ratio is the growth alone.
        EXPECT_NEAR((player->speed - 0.2f) / (speed - 0.2f), grown * c.speedFactor, 1e-4);
        EXPECT_EQ(player->BulletCount, c.bullets);

        GUIManager::isPause = false;
        // Restored on each pass, so one point of damage kills again and the gold of exactly one
        // kill is counted.
        victim->Hp = 1;
        victim->ReceiveDamage(player, 1);
        EXPECT_EQ(player->point_gold, c.goldPerKill);
    }
    EXPECT_EQ(save().amountVideo, 4);
    EXPECT_EQ(Count("ads_reward_complete:Select Ability"), 4);
}

TEST_F(PopupSelectAbility, HomeEndsTheDayAndOpensTheArenaOfTheStoredMap) {
    (*save().gameMode)[1].idMap = 1;
    // A day under way, so the checks below see the change made by the home button.
    gm->isGameRunning = true;
    popup->Show();
    popup->BtnHome();
    EXPECT_TRUE(gm->isGameEnded);
    EXPECT_FALSE(gm->isGameRunning);
    // The form comes from the map stored for survival, index 1, although the save is in Zombie
    // City mode.
    EXPECT_EQ(forms, std::vector<FormUI>{gm->listMap[1].formUI});
}

TEST_F(PopupSelectAbility, TheCityPauseShowsTheAbilityOfTheDay) {
    SmallPopupTemplates::Register();
    auto* pause = Instantiate(*Resources::Load("Popup/Popup_Pause"))->GetComponent<Popup_Pause>();
    pause->isPopupPause = true;
    const int goldMiner = IndexOf(Ability::GoldMiner);
    // Taken comes first, so the declined pass also shows that a decline clears the ability of the
    // pass before.
    for (bool take : {true, false}) {
        SCOPED_TRACE(take ? "taken" : "declined");
        AdsReady();
        GUIManager::isPause = true;
        save().idAbility_Cur_1 = goldMiner;
        popup->Show();
        if (take)
            popup->BtnSelectByVideoAds();
        else
            popup->BtnNoThanks();
        // Lets the video finish and grant its ability before the pause popup reads it.
        world.Step(0.1);
        pause->Show();
        EXPECT_EQ(pause->obj_Ability->activeSelf(), take);
        EXPECT_EQ(pause->obj_NoAbility->activeSelf(), !take);
        if (take) {
            EXPECT_EQ(pause->txt_Name_Ability->text, gm->listAbility[goldMiner].name_Ability);
        }
        pause->Close(true);
    }
}
