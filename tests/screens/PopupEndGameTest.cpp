/*
 * Checks the results popup from its pure rules up to the way out of the match. The EndGameRules
 * tests need no world; the others set the save and the player, call Show, and then compare the
 * visible view, the live save, the stored record and the analytics events. Show does the booking,
 * so everything it reads must be set before it: mode, map, place, gold and attacker. Later steps
 * press the buttons and let time run for the continue hint, the videos and the interstitial, and
 * the recorded forms tell where the player would go.
 */
#include <gtest/gtest.h>

#include <climits>

#include "MatchPopupWorld.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Card_ProcessionDay.h"
#include "screens/EndGameRules.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_Rate.h"

namespace {
class PopupEndGame : public MatchPopupWorld {};

// The progress bars show a place by their width, so the tests read the width as the result.
float Width(const Ref<Image>& image) {
    return image->gameObject()->GetComponent<RectTransform>()->sizeDelta.x;
}
bool Active(const Ref<GameObject>& o) {
    return o->activeSelf();
}
// Returns a reference into the live save: assigning through it sets up the match that the next
// Show reads. Index 1 is the entry that survival results go to.
GameMode_Save& Mode(int i) {
    return (*DataLoader::gameSave->gameMode)[size_t(i)];
}
}  // namespace

// With ten fighters the limits fall on whole places: place 1 is below 2 and gets the first line,
// while place 2 already gets the second.
TEST(EndGameRules, PlaceTextsOnATenFighterMap) {
    const std::pair<int, const char*> cases[] = {
        {1, "你快进入下一个区域了。"},
        {3, "差不多了"},
        {5, "你做得很好，再试一次解锁下一个区域"},
        {7, "你离下一个区域很远，再试一次。"},
        {9, "太糟糕了，再试一次。"},
        {2, "差不多了"},  // the limits 2, 4, 6, 8 belong to the next line
        {8, "太糟糕了，再试一次。"},
    };
    for (auto [top, text] : cases) EXPECT_EQ(EndGameRules::NotiNextMap(top, 10), text) << top;
}

TEST(EndGameRules, RewardsPastTheTableReadItsLastEntry) {
    const std::vector<int32_t> table = {20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 1};
    // The place becomes a percentage and its tens pick the entry: 24 * 100 / 50 = 48, entry 4,
    // which is 12. A first argument of 1 doubles the entry, and 2 halves it in whole numbers.
    EXPECT_EQ(EndGameRules::ExpGain(1, 24, 50, table), 12 * 2) << "p 48, index 4";
    EXPECT_EQ(EndGameRules::ExpGain(1, 50, 50, table), 1 * 2) << "p 100, index 10";
    // 99 * 100 / 30 = 330 would ask for entry 33 of a table that ends at 10, so the last entry, 1,
    // is read.
    EXPECT_EQ(EndGameRules::ExpGain(2, 99, 30, table), 0) << "half of the last entry, 1 / 2";
    // An empty table has no last entry to fall back on and gives 0.
    EXPECT_EQ(EndGameRules::Reward({}, 3), 0);
    EXPECT_EQ(EndGameRules::Scaled(1.1f, 5), 5);
    // The factor 3 is applied before the fraction is cut: 5 * 1.1 * 3 = 16.5 gives 16, whereas
    // cutting first would give 5 * 3 = 15.
    EXPECT_EQ(EndGameRules::Scaled(1.1f, 5, 3), 16);
    // A product beyond the range stops at the largest value instead of wrapping to a negative one.
    EXPECT_EQ(EndGameRules::Scaled(1.1f, INT32_MAX, 3), INT32_MAX);
}

TEST_F(PopupEndGame, DefeatShowsThePlaceTheKillerTheBarsAndBooksTheResults) {
    Mode(1).idMap = 2;  // 50 fighters
    Mode(1).top = 49;
    save().exp = 5;
    // Places count from 0 here and in the save, and from 1 on screen: 24 is shown as "#25".
    player->topPlayerSurrvival = 24;
    player->point_gold = 7;
    Popup_EndGame* p = EndGame();
    // An index into the list of fighters; the name and the red colour checked below come from that
    // entry.
    p->idAttacker = 1;
    p->Show();
    EXPECT_TRUE(Active(p->obj_KillBy));
    EXPECT_FALSE(Active(p->obj_LastMan));
    EXPECT_EQ(p->txt_Top_KillBy->text, "#25");
    EXPECT_EQ(p->txt_NameAttacker_KillBy->text, "刺客");
    EXPECT_FLOAT_EQ(p->txt_NameAttacker_KillBy->color.r, 0.9f);
    EXPECT_EQ(p->txt_ZoneCur_KillBy->text, "区域 3");
    EXPECT_EQ(p->txt_NotiNextMap_KillBy->text, "你做得很好，再试一次解锁下一个区域");
    // The track is 487 wide at place 0 and loses up to 262 in proportion to the place: 262 * 24 /
    // 50 = 125.76 leaves 361.24.
    EXPECT_FLOAT_EQ(Width(p->img_ProcessCur_KillBy), 487 - 262 * 24 / 50.0f);
    // The best bar is computed in whole numbers, unlike the current one: 49 * 262 / 50 = 256
    // leaves 231, where fractions would leave 230.24.
    EXPECT_FLOAT_EQ(Width(p->img_ProcessBest_KillBy), 487 - 49 * 262 / 50);  // 231, whole
    const int32_t gain = GameManager::instance->amountReward_ByTop[4] * 2;
    EXPECT_EQ(save().exp, 5 + gain) << "top 24 of 50: p 48, index 4";
    // A smaller number is a better place, so 24 replaces 49.
    EXPECT_EQ(Mode(1).top, 24) << "a better place is kept";
    EXPECT_EQ(Mode(1).bestCore, 7);

    // Reads the stored record rather than the live save, so a booking made after the write would
    // be missing here.
    GameSave stored = Stored();  // one write holds every booking
    EXPECT_EQ(stored.goldIcrease, 7);
    EXPECT_EQ(stored.exp, 5 + gain);
    EXPECT_EQ(stored.playTime, 1);
    EXPECT_EQ((*stored.gameMode)[1].top, 24);
    EXPECT_EQ(Count("level_end"), 1);
    EXPECT_EQ(Count("play_survival_end"), 1);

    // The hint appears with a delay: it is still hidden right after Show and is up 1.6 s later.
    EXPECT_FALSE(Active(p->obj_TouchToContinue_KillBy));
    world.Step(1.6);
    EXPECT_TRUE(Active(p->obj_TouchToContinue_KillBy));
}

TEST_F(PopupEndGame, BarsAtTheFirstAndLastPlaceOfFifty) {
    Mode(1).idMap = 2;
    // Place 0 keeps the full 487. Place 49, the last of fifty, loses 262 * 49 / 50 = 256.76 and
    // keeps 230.24, so the bar does not quite reach its shortest width.
    for (auto [top, width] : {std::pair{0, 487.0f}, std::pair{49, 230.24f}}) {
        player->topPlayerSurrvival = top;
        Popup_EndGame* p = EndGame();
        p->idAttacker = 1;
        p->Show();
        EXPECT_NEAR(Width(p->img_ProcessCur_KillBy), width, 1e-3) << top;
    }
}

TEST_F(PopupEndGame, ABestPlaceFromABiggerMapKeepsItsBarOnTheTrack) {
    Mode(1).idMap = 0;  // 12 fighters
    Mode(1).top = 49;   // the default, as from a map of 50
    player->topPlayerSurrvival = 11;
    Popup_EndGame* p = EndGame();
    p->idAttacker = 1;
    p->Show();
    // Without the limit, 49 * 262 / 12 = 1069 would be taken from 487 and the width would turn
    // negative. Limited to the full 262, the bar keeps 225.
    EXPECT_FLOAT_EQ(Width(p->img_ProcessBest_KillBy), 487 - 262)
        << "no further than the last place";
    // The current place lies within the map and needs no limit: 262 * 11 / 12 is about 240.17,
    // which leaves 246.83.
    EXPECT_NEAR(Width(p->img_ProcessCur_KillBy), 487 - 262 * 11 / 12.0f, 1e-3);
}

TEST_F(PopupEndGame, WinsUnlockTheNextMapUntilTheLast) {
    struct Case {
        int idMap;
        int idMapAfter, topAfter;
        const char* noti;
        const char* picture;
        const char* event;
    } cases[] = {
        {0, 1, 29, "恭喜你，你刚刚解锁了区域2!", "map_1", "play_survival_unlock_map2"},
        {1, 2, 49, "恭喜你，你刚刚解锁了区域3!", "map_2", "play_survival_unlock_map3"},
        {2, 2, 0, "即将到来!", "map_coming_soon", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idMap);
        Mode(1).idMap = c.idMap;
        // Differs from each expected value, so the check on top shows that the win has set it: to
        // 29 or 49 with a newly unlocked map, to 0 on the last map, which has no successor.
        Mode(1).top = 40;
        player->point_gold = 3;
        Popup_EndGame* p = EndGame();
        // Attacker 0 selects the view of the last man standing; the defeat tests pass 1.
        p->idAttacker = 0;
        p->Show();
        EXPECT_TRUE(Active(p->obj_LastMan));
        EXPECT_EQ(p->txt_NotiNextMap_LastMan->text, c.noti);
        // Map indexes count from 0 and zones from 1, so the zone after map 0 is 0 + 2 = 2. The
        // last map follows the same sum and shows zone 4 beside the "coming soon" picture.
        EXPECT_EQ(p->txt_ZoneNext_LastMan->text, "区域 " + std::to_string(c.idMap + 2));
        EXPECT_EQ(p->img_MapNext_LastMan->color,
                  GameContent::instance().FindPicture(c.picture)->background);
        EXPECT_EQ(Mode(1).idMap, c.idMapAfter);
        EXPECT_EQ(Mode(1).top, c.topAfter) << "the unlock's place 9999 lowers nothing";
        if (c.event) {
            // The events of earlier passes stay in the log; the count is still 1 because each
            // unlocking map posts a name of its own.
            EXPECT_EQ(Count(c.event), 1);
        }
        if (c.idMapAfter != c.idMap) {
            EXPECT_EQ(p->text_TouchToContinue_LastMan->text,
                      "开始区域 " + std::to_string(c.idMapAfter + 1));
        }
        EXPECT_EQ(player->ani, Ani_State::Win);
        EXPECT_TRUE(Active(p->obj_EffectFirework_1));
    }
}

TEST_F(PopupEndGame, DayZShowsZAndPostsNoZombieEnd) {
    save().idMode = 2;
    // Day Z lost, and the day before it won: both leave the save at Day Z.
    for (auto [day, hp] : {std::pair{364, 0}, std::pair{363, 1}}) {
        SCOPED_TRACE(day);
        // Set again on each pass, so that a day booked by the first showing could not hide in the
        // second.
        save().zombie_level = 364;
        player->Hp = hp;
        player->point_gold = 4;
        Popup_EndGame* p = EndGame();
        // The day just played, counted from 0. It is given apart from the save because a win has
        // already moved the save on: day 363 won leaves the save at 364.
        p->zombieDay = day;
        p->Show();
        const auto& strip = hp < 1 ? p->listProcession_DayLose : p->listProcession_DayWin;
        // Stops the test when the strip is short, since the lines below index it up to 4.
        ASSERT_EQ(strip.size(), 5u);
        // Both days share one strip, days 360 to 364 counted from 0: the first slot reads 361 and
        // the last reads Z instead of 365.
        EXPECT_EQ(strip[0]->txt_Day->text, "天数 361");
        EXPECT_EQ(strip[4]->txt_Day->text, "天数 Z");
        if (hp) {
            EXPECT_EQ(p->txt_Title_ZombieCity_Win->text, "你存活了天数  364!");
        }
        EXPECT_EQ(save().zombie_level, 364) << "the results book no day";
        EXPECT_EQ(Count("play_zombie_end"), 0);
    }
    // The lose strip marks the days before as won and this one as lost.
    save().zombie_level = 7;
    player->Hp = 0;
    Popup_EndGame* p = EndGame();
    p->zombieDay = 7;
    p->Show();
    const auto& strip = p->listProcession_DayLose;
    // Day 7 stands in slot 2 of the strip: slot 1 before it is won, slot 2 is lost, and slot 3, a
    // day not yet played, carries neither mark.
    EXPECT_TRUE(strip[1]->obj_Win->activeSelf());
    EXPECT_TRUE(strip[2]->obj_Lose->activeSelf());
    EXPECT_FALSE(strip[3]->obj_Win->activeSelf() || strip[3]->obj_Lose->activeSelf());
    // The 4 gold are left from the last pass of the loop above. Whole-number division turns 5 / 2
    // into 2.
    EXPECT_EQ(p->txt_Gold_ZombieCity_Lose->text, "2") << "(4 + 1) / 2";
    // This is the first zombie end in the log, as both Day Z showings above posted none.
    EXPECT_EQ(Count("play_zombie_end"), 1);
}

TEST_F(PopupEndGame, AZombieDayShowsItsCitysBossAsAPicture) {
    save().idMode = 2;
    // Filled on the losing pass and compared on the winning one, so both views of a city must
    // share the same sprite object and not merely look alike.
    std::shared_ptr<Sprite> cities[2];
    for (int city : {0, 1})
        for (int hp : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "city " << city << (hp ? " won" : " lost"));
            player->Hp = hp;
            Popup_EndGame* p = EndGame();
            // Gives day 2 for the first city and day 7 for the second.
            p->zombieDay = city * 5 + 2;
            p->Show();
            const Ref<Image>& boss = hp ? p->img_Boss_Win : p->img_Boss_Lose;
            ASSERT_TRUE(boss->sprite) << "a grey tile with a title";
            EXPECT_EQ(boss->gameObject()->GetComponentInChildren<Text>(true)->text, "");
            if (cities[city]) {
                EXPECT_EQ(boss->sprite, cities[city]) << "one portrait per boss";
            }
            cities[city] = boss->sprite;
        }
    EXPECT_NE(cities[0], cities[1]) << "each city has its own boss";
}

TEST_F(PopupEndGame, AGoldSkinScalesTheGoldAndTheVideoTriplesThePending) {
    Data_CharSkin& skin = GameContent::instance().listCharSkin[1];
    // Changes the loaded content itself; TearDown replaces the content, so the next test does not
    // see this skin.
    skin.property = Property_CharSkin::Gold;
    skin.valueProperty = 10;
    player->idCharSkin = 1;
    player->point_gold = 5;
    Popup_EndGame* p = EndGame();
    p->idAttacker = 0;
    p->Show();
    EXPECT_EQ(p->txt_Gold_LastMan->text, "5");
    // The label and the booking round differently. The label scales first, 5 * 1.1 * 3 = 16.5,
    // shown as 16; the video triples the 5 already booked, which gives 15.
    EXPECT_EQ(p->txt_X3Gold_LastMan->text, "16");
    EXPECT_EQ(save().goldIcrease, 5);
    // The button needs a loaded video, and loading takes time even when the network fills every
    // request.
    AdsReady();
    p->BtnX3Reward();
    p->BtnX3Reward();  // the second press finds the video on screen
    world.Step(0.2);
    EXPECT_EQ(save().goldIcrease, 15);
    EXPECT_EQ(Stored().goldIcrease, 15) << "the tripled gold is kept at once";
    EXPECT_EQ(p->txt_Gold_LastMan->text, "15");
    EXPECT_FALSE(Active(p->obj_BtnX3Gold_LastMan));
    EXPECT_EQ(Count("show_x3_survival_click"), 1) << "once per showing";
    EXPECT_EQ(Count("ads_reward_complete:X3 Gold"), 1);
    // The win was on map 0, so leaving after the video leads to the arena of map 1.
    EXPECT_EQ(forms, std::vector<FormUI>{FormUI::FormGamePlay_1}) << "the map just unlocked";
}

TEST_F(PopupEndGame, TheX3PicturesFollowTheVideoEachSecond) {
    player->point_gold = 2;
    Popup_EndGame* p = EndGame();
    p->idAttacker = 1;
    p->Show();
    EXPECT_EQ(p->img_BtnX3Gold_KillBy->sprite, MatchPopupTemplates::VideoOff());
    // Long enough for the 2 s load and for the picture's next check, which comes once a second.
    world.Step(2.6);  // a video has loaded
    EXPECT_EQ(p->img_BtnX3Gold_KillBy->sprite, MatchPopupTemplates::VideoOn());
    // The pictures of views that are not on screen are refreshed as well.
    EXPECT_EQ(p->img_BtnX3Gold_ZombieCity_Win->sprite, MatchPopupTemplates::VideoOn());
}

TEST_F(PopupEndGame, InTheEditorTheX3PicturesLookActiveBeforeAnyVideoLoads) {
    Device::SetPlatform(RuntimePlatform::LinuxEditor);
    player->point_gold = 2;
    Popup_EndGame* p = EndGame();
    p->idAttacker = 1;
    p->Show();
    EXPECT_EQ(p->img_BtnX3Gold_KillBy->sprite, MatchPopupTemplates::VideoOn());
    // The platform is static and TearDown does not restore it, so a later test would otherwise run
    // as if in the editor.
    Device::SetPlatform(RuntimePlatform::LinuxPlayer);
}

TEST_F(PopupEndGame, TheLastRankKeepsItsExperienceAndNothingOverflows) {
    const auto& ranks = GameManager::instance->amountExp_NextRank;
    save().rank = int32_t(ranks.size()) - 1;
    // Three short of the largest value: the reward for place 0 is more than that, so the sum has
    // to stop at the limit. The play count and the gold start at the limit already.
    save().exp = INT32_MAX - 3;
    save().playTime = INT32_MAX;
    player->topPlayerSurrvival = 0;
    player->point_gold = INT32_MAX;
    Popup_EndGame* p = EndGame();
    p->idAttacker = 1;
    p->Show();
    EXPECT_EQ(save().rank, int32_t(ranks.size()) - 1);
    EXPECT_EQ(save().exp, INT32_MAX);
    EXPECT_EQ(save().playTime, INT32_MAX);
    EXPECT_EQ(save().goldIcrease, INT32_MAX);

    save().rank = 0;
    // One point short of the first rank's need, so the coming reward crosses it. The need is taken
    // off the experience, and what is left must not be negative.
    save().exp = ranks[0] - 1;
    EndGame()->Show();
    EXPECT_EQ(save().rank, 1) << "one rank up";
    EXPECT_GE(save().exp, 0);
}

TEST_F(PopupEndGame, LeavingGoesThroughTheRatingThenTheInterstitial) {
    Mode(1).bestCore = 9;  // a player who did well is asked to rate
    save().playTime = 3;
    player->point_gold = 1;
    Popup_EndGame* p = EndGame();
    p->idAttacker = 1;
    p->Show();
    p->BtnContinue();
    Popup_Rate* rate = RateOpen();
    // Stops here when the popup did not open, since rate is used below.
    ASSERT_TRUE(rate);
    EXPECT_FALSE(Active(p->obj_SurvivalMode));
    // With the viewer on, an ad stays on screen until ViewerClose, which lets the test look at the
    // game while the ad is up.
    AdNetwork::SetViewer(true);
    // A date far in the past, so the time since the last interstitial cannot hold this one back.
    save().timeShowInter = "01/01/2000 00:00:00";
    AdsReady();
    EXPECT_TRUE(forms.empty()) << "the player leaves once the rating popup closes";
    rate->BtnClose();  // not rated: starRate stays below 3
    EXPECT_EQ(Count("ad_inter_trigger"), 1);
    world.Step(3.5);
    EXPECT_TRUE(forms.empty()) << "the game and the fallback stand still behind the ad";
    AdNetwork::ViewerClose();
    world.Step(0.1);
    EXPECT_EQ(Count("ad_inter_complete"), 1);
    EXPECT_EQ(forms, std::vector<FormUI>{FormUI::FormGamePlay_0});
    // Time for a fallback that was left running to fire and ask for a second form.
    world.Step(4);
    EXPECT_EQ(forms.size(), 1u) << "the fallback was stopped";
    // The viewer switch is static and TearDown leaves it alone; left on, it would keep the ads of
    // later tests open.
    AdNetwork::SetViewer(false);
}

TEST_F(PopupEndGame, AZombieDayGoesOnToTheNextDayOrHome) {
    save().idMode = 2;
    Popup_EndGame* p = EndGame();
    p->Show();
    p->BtnContinue();
    p->BtnHome();
    // Both presses are recorded in order because the fixture loads no form: the popup is still
    // there for the second button.
    EXPECT_EQ(forms, (std::vector<FormUI>{FormUI::FormZombieCity, FormUI::FormGamePlay_0}));
}

TEST_F(PopupEndGame, EveryZombieDayButTheFirstDrawsTheNextAbilities) {
    save().idMode = 2;
    for (auto [played, draws] : {std::pair{0, false}, std::pair{1, true}, std::pair{5, true}}) {
        SCOPED_TRACE(played);
        save().playTime_ZombieCity = played;
        // A draw excludes the previous first candidate, so starting from 0 any draw must leave
        // another value, and a 0 afterwards proves that none took place.
        save().idAbility_Cur_1 = 0;  // a draw never keeps the first candidate
        EndGame()->Show();
        EXPECT_EQ(save().idAbility_Cur_1 != 0, draws);
    }
}

TEST_F(PopupEndGame, TheTutorialsEndIsBookedWithItsGold) {
    // Mode -1 is the tutorial; Show moves the save on to mode 1, survival.
    save().idMode = -1;
    player->point_gold = 6;
    Popup_EndGame* p = EndGame();
    p->Show();
    EXPECT_TRUE(Active(p->obj_TutMode));
    EXPECT_EQ(p->txt_Gold_Tut->text, "6");
    GameSave stored = Stored();
    EXPECT_EQ(stored.idMode, 1) << "in the same write as the gold";
    EXPECT_EQ(stored.goldIcrease, 6);
    // The tutorial has a view and a booking of its own and must not count as a survival match.
    EXPECT_EQ(Count("play_survival_end"), 0);
    EXPECT_FALSE(Active(p->obj_TouchToContinue_Tut));
    world.Step(1.9);
    EXPECT_TRUE(Active(p->obj_TouchToContinue_Tut));
    p->BtnContinue();
    EXPECT_EQ(forms, std::vector<FormUI>{FormUI::FormGamePlay_0});
}
