/*
 * Plays the arena's main menu and match HUD through a ScreenWorld and checks what the player would
 * see and what the save keeps. Most tests open the menu, set the save or the fighters directly,
 * press a button by call or by a simulated tap or key, and let time pass before looking. Time
 * matters here: the menu refreshes itself at intervals, so a change in the save or the clock shows
 * only after a long enough step. Tests about dates replace the clock through SaveDate::SetClock,
 * which stepping the world does not move.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "ScreenWorld.h"
#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/IndicatorEdges.h"
#include "match/LocationIndicator.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "persistence/ZombieCityDays.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/DebugConsole.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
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

// A widget's box on the screen, pixels: x0, y0, x1, y1.
Rect ScreenBox(const GameObject& o) {
    Vector2 c[4];
    o.GetComponent<RectTransform>()->GetScreenCorners(c);
    // Rect takes a corner and a size, so opposite corners (10, 20) and (110, 60) become 10, 20,
    // 100, 40.
    return Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

// The menu gone and the match HUD slid in.
void StartMatch(ScreenWorld& w) {
    w.OpenArenaMenu();
    w.form().BtnStart();
    // Without this wait ScreenBox would measure widgets that are still sliding.
    w.Step(0.6);
}
}  // namespace

TEST(MainMenu, ExperienceBarFillsToItsThreshold) {
    ScreenWorld w;
    w.OpenArenaMenu();
    int need = w.gm().amountExp_NextRank.at(0);
    // The half case uses the same integer half on both sides: with a threshold of 5 the experience
    // is 2 and the bar 2/5 of its full width. Three times the threshold must not draw past the
    // full width.
    struct Case {
        int exp;
        float width;
    } cases[] = {{0, 0},
                 {need / 2, FormGamePlay::kExpBarWidth * (need / 2) / float(need)},
                 {need, FormGamePlay::kExpBarWidth},
                 {need * 3, FormGamePlay::kExpBarWidth}};
    for (const auto& c : cases) {
        // Set back for each case, because `need` is the threshold of rank 0 and the widths are
        // worked out from it.
        w.save().rank = 0;
        w.save().exp = c.exp;
        w.form().Reload_Rank();
        EXPECT_FLOAT_EQ(BarWidth(w.form()), c.width) << "exp " << c.exp;
    }
}

TEST(MainMenu, ZombieCityUnlocksTwelveMinutesAfterTheTutorial) {
    ScreenWorld w;
    LocalDateTime now = SaveDate::Make(2026, 5, 1, 10, 0, 0);
    // Captured by reference, so adding to `now` further down moves the game's clock without
    // setting it again.
    SaveDate::SetClock([&now] { return now; });
    w.OpenArenaMenu();
    FormGamePlay& form = w.form();
    w.save().unlockZombieCity = false;
    // 11 minutes 59 seconds of the twelve are over, which leaves the one second the label shows;
    // the second added later reaches the limit exactly, and that must already unlock.
    w.save().timeCompletedTutorial =
        SaveDate::Format(now - std::chrono::minutes(11) - std::chrono::seconds(59));
    // Just over a second, so that one of the menu's refreshes falls inside the step.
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
    // The clock stands on the 10th, so an `enteredOn` of 10 is today and 9 is yesterday.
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
        {"the regular days reached Z", true, 2, 0, DayZ_Level, false},
    };
    for (const Case& c : cases) {
        w.save().unlockZombieCity = c.unlocked;
        w.save().daysPlayed = c.daysPlayed;
        w.save().zombie_level_old = c.levelOld;
        // The day of the last entry is a stored setting of its own, not a field of the save.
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
    // The press must end at the popup, with no async operation left behind in the GUIManager.
    EXPECT_EQ(w.gui().async, nullptr);
}

TEST(MainMenu, OneMatchSkinIsTakenOffWhenTheMenuComesBack) {
    ScreenWorld w;
    w.OpenArenaMenu();
    GameSave& save = w.save();
    ASSERT_TRUE(save.listCharSkin && save.listCharSkin->size() > 3);
    CharSkin_Save& skin = (*save.listCharSkin)[3];
    // Not bought but unlocked, with the one-match flag set: the combination that has to be undone,
    // unlike a skin the player owns.
    skin.isBuy = false;
    skin.isUnlock = true;
    skin.amountVideAds = 1;
    skin.play1Game_Unlock1Time = true;
    save.idCharSkin = 3;
    // The menu was already up when the flags were set, so the form is opened once more to make it
    // look at them.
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
    // The loop has no break, so the last skin with a colour is taken; a negative idMaterial means
    // the skin has none, and `skin` stays -1 if no skin has one.
    for (size_t i = 0; i < gm.listCharSkin.size(); ++i)
        if (gm.listCharSkin[i].idMaterial >= 0) skin = static_cast<int>(i);
    ASSERT_GE(skin, 0);
    int m = gm.listCharSkin[static_cast<size_t>(skin)].idMaterial;
    PlayerController& player = *w.gui().playerInstance;
    ASSERT_GT(w.gui().listAllChar.size(), 1u);
    CharacterBase& rival = *w.gui().listAllChar[1];
    // Any colour other than `m` will do: 1 when `m` is 0, otherwise 0. If both fighters wore the
    // same one, a swap could not be seen.
    int old = m == 0 ? 1 : 0;
    player.idMaterial = old;
    rival.idMaterial = m;
    w.save().idCharSkin = skin;
    w.form().BtnStart();
    EXPECT_EQ(player.idMaterial, m);
    EXPECT_EQ(rival.idMaterial, old);
    // The index and the colour itself are separate fields, and a swap has to change both.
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

TEST(MainMenu, PressCountersStopAtTheLimit) {
    const struct {
        const char* name;
        std::function<void(FormGamePlay&)> press;
    } cases[] = {{"Play", [](FormGamePlay& f) { f.BtnStart(); }},
                 {"ZombieCity", [](FormGamePlay& f) { f.BtnZombieCity(false); }},
                 {"DayZ", [](FormGamePlay& f) { f.BtnZombieCity(true); }}};
    // A press takes the game on from the menu, so each button gets a world of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenWorld w;
        w.OpenArenaMenu();
        // With Zombie City locked, its button would open the unlock popup instead.
        w.save().unlockZombieCity = true;
        // One more would overflow the signed counter, which is undefined behaviour in C++, so the
        // press has to leave it as it is.
        w.save().amountClick_BtnPlay = INT_MAX;
        c.press(w.form());
        EXPECT_EQ(w.save().amountClick_BtnPlay, INT_MAX);
        // Reading the stored text back shows that the limit also survives being written, not just
        // the value in memory.
        Json stored = Json::parse(StoredSettings::GetString("GameSave"));
        EXPECT_EQ(stored["amountClick_BtnPlay"], INT_MAX);
    }
}

// The field shows a new save's name as its hint; focused it starts empty,
// and what is typed is the name, not the hint with it.
TEST(MainMenu, TheNameFieldStartsEmptyUnderItsHintAndTakesWhatIsTyped) {
    ScreenWorld w;
    w.OpenArenaMenu();
    InputField& field = *w.form().txt_Name;
    ASSERT_TRUE(field.placeholder);
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(field.placeholder->gameObject()->activeSelf());
    w.pointer().Tap(ScreenWorld::CentreOf(*field.gameObject()));
    w.Step(0.1);
    ASSERT_TRUE(field.isFocused());
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(field.placeholder->gameObject()->activeSelf())
        << "the hint gives way to the caret";
    w.pointer().Type("Tom");
    w.pointer().PressKey(KeyCode::Return);
    w.Step(0.1);
    EXPECT_EQ(w.save().user_name, "Tom");
    EXPECT_EQ(w.gui().playerInstance->namePlayer, "Tom");
    // The field now holds text, so the hint must not return when the typing ends.
    EXPECT_FALSE(field.placeholder->gameObject()->activeSelf());
}

// The fighter stood behind the menu before the player chose a name and a
// colour there; it carries both, on its name plate too, from the first frame
// of play, and the opponent that wore the chosen colour takes the old one.
TEST(MainMenu, TheNameAndColourChosenOnTheMenuAreTheFightersFromTheFirstFrameOfPlay) {
    ScreenWorld w;
    w.OpenArenaMenu();
    GameManager& gm = w.gm();
    PlayerController& player = *w.gui().playerInstance;
    int old = player.idMaterial;
    // BtnRight moves one colour on, and the remainder wraps the last colour round to the first:
    // with 10 colours, 9 leads to 0.
    int chosen = (old + 1) % static_cast<int>(gm.listColorsChar.size());
    CharacterBase& rival = *w.gui().listAllChar.at(1);
    // The rival is put in the coming colour on purpose, index and colour alike, so that the choice
    // is sure to clash.
    rival.idMaterial = chosen;
    rival.color = gm.listColors.at(static_cast<size_t>(chosen));

    w.pointer().Tap(ScreenWorld::CentreOf(*w.form().txt_Name->gameObject()));
    w.pointer().Type("Tom");
    // No Return is pressed after the name: the tap on another widget has to end the typing and
    // still keep "Tom".
    w.pointer().Tap(ScreenWorld::CentreOf(w.FormWidget("BtnRight")));
    w.pointer().Tap(ScreenWorld::CentreOf(w.FormWidget("Bottom/BtnStart")));
    // Goes frame by frame and stops as soon as the menu is gone, so the checks below see the first
    // frame of play and not a later one that might have caught up. Twelve frames are the limit,
    // and the ASSERT reports running out of them.
    for (int i = 0; i < 12 && w.form().isMainMenu; ++i) w.Frame();
    ASSERT_FALSE(w.form().isMainMenu);

    EXPECT_EQ(w.save().user_name, "Tom");
    EXPECT_EQ(w.save().idMaterial, chosen);
    EXPECT_EQ(player.namePlayer, "Tom");
    EXPECT_EQ(player.idMaterial, chosen);
    EXPECT_EQ(player.color, gm.listColors.at(static_cast<size_t>(chosen)));
    ASSERT_TRUE(player.indicator && player.indicator->txt_NamePlayer);
    EXPECT_EQ(player.indicator->txt_NamePlayer->text, "Tom");
    EXPECT_EQ(player.indicator->txt_NamePlayer->color, player.color);
    EXPECT_EQ(rival.idMaterial, old);
    for (auto& c : w.gui().listAllChar) {
        if (c.get() == &player) continue;
        EXPECT_NE(c->idMaterial, chosen) << c->gameObject()->name();
    }
}

// The log console is the developers': neither its key nor the developer name
// opens it unless the command line or the content's developer flag allows it.
TEST(MainMenu, TheLogConsoleOpensOnlyBehindADeveloperSwitch) {
    struct Case {
        const char* name;
        bool flag, commandLine, opens;
    } cases[] = {{"no switch", false, false, false},
                 {"developer flag", true, false, true},
                 {"--console", false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is changed through the callback given to the world, so it is in place before
        // the menu opens.
        ScreenWorld w([&] { GameContent::instance().gameManager.isDebugLog = c.flag; });
        if (c.commandLine) DebugConsole::Allow();
        w.OpenArenaMenu();
        w.pointer().PressKey(KeyCode::BackQuote);
        w.Step(0.05);
        EXPECT_EQ(DebugConsole::visible(), c.opens) << "the BackQuote key";
        // Closed between the two checks, so that a console opened by the key cannot pass for one
        // opened by the name.
        DebugConsole::Hide();
        w.form().txt_Name->SetText(FormGamePlay::debugPlayerName);
        w.form().Reload_Name();
        EXPECT_EQ(DebugConsole::visible(), c.opens) << "the developer name";
    }
}

TEST(MainMenu, AMenuSlideCutByTheRefreshEndsAtItsPlace) {
    ScreenWorld w;
    w.OpenArenaMenu();
    FormGamePlay& form = w.form();
    w.gm().amountReloadForm = 6;  // past five, each refresh switches the slides off
    form.BtnSetting();
    w.Step(1);
    // Waiting for the counter to change lines the test up with a refresh. From there the time to
    // the next one is known, and the slide can be started shortly before it.
    const int32_t ticks = w.gm().amountReloadForm;
    ASSERT_TRUE(w.StepUntil([&] { return w.gm().amountReloadForm != ticks; }));
    w.Step(0.9);  // the next refresh comes 0.1 s into the slide back
    // The cast to a reference throws if the popup is of another type, so the test fails here
    // instead of going on with a null pointer.
    dynamic_cast<Popup_Pause&>(*w.gui().popup_Pause).BtnClose();
    w.Step(2);
    std::vector<TweenPosition*> slides{form.twn_Pos_Gold_MainMenu.get()};
    for (auto& t : form.twn_Pos_MainMenu) slides.push_back(t.get());
    // The gold display's slide is kept apart from the menu's list, but must come to rest at its
    // `to` like the others.
    for (TweenPosition* t : slides) {
        const Vector3 at = t->transform()->localPosition();
        EXPECT_NEAR(at.x, t->to.x, 1e-3f) << t->gameObject()->name();
        EXPECT_NEAR(at.y, t->to.y, 1e-3f) << t->gameObject()->name();
    }
}

TEST(MatchHud, EdgeMarkersStayBelowTheHudDrawnOverThem) {
    ScreenWorld w;
    StartMatch(w);
    // Screen y grows upwards, so yMin is a widget's lower edge and the smaller of the two is the
    // line the markers must stay under.
    const float hudBottom = std::min(ScreenBox(*w.form().obj_Alive).yMin(),
                                     ScreenBox(*w.form().obj_Pause_Survival).yMin());
    LocationIndicator& place = *w.gui().listIndicator.at(1)->locationIndicator;
    // Half the marker's height in screen pixels: a size of 60 at a rate of 0.5 gives 15.
    const float half = place.transform()->parent()->GetComponent<IndicatorEdges>()->markerSize.y /
                       2 * place.rateResolution;
    // Far above the screen, and far up toward its top right corner.
    for (Vector2 away : {Vector2{0, 3000}, Vector2{900, 3000}}) {
        GameObject* target = GameObject::Create("Target");
        // The second offset, for example, puts the target at screen point (1170, 3480), which
        // ScreenToWorldPoint turns into a place 15 units from the camera.
        Vector2 at = Vector2{270, 480} + away;
        target->transform()->SetPosition(Camera::main()->ScreenToWorldPoint({at.x, at.y, 15}));
        place.SetTarget(target);
        w.Frame(0.021);
        // The limit concerns markers held at the screen's edge, so a target that counted as
        // visible would make the check below meaningless.
        ASSERT_FALSE(place.isOnScreen);
        Vector2 c[4];
        place.UiRotational->GetComponent<RectTransform>()->GetScreenCorners(c);
        EXPECT_LE(c[0].y + half, hudBottom) << "toward " << away.x << ", " << away.y;
    }
}

TEST(MatchHud, KillAndSizeTextsRiseAboveThePlayersName) {
    ScreenWorld w;
    StartMatch(w);
    Indicator& label = *w.gui().playerInstance->indicator;
    ASSERT_TRUE(label.locationIndicator->isOnScreen);
    w.gui().ShowTextWhenKill(1);
    w.gui().ShowTextWhenSizeUp();
    // No frame runs between showing the texts and measuring them, so these are the boxes they
    // start from.
    const Rect name = ScreenBox(*label.txt_NamePlayer->gameObject());
    const Rect kill = ScreenBox(*w.gui().txt_AddKillPoint.front()->gameObject());
    const Rect size = ScreenBox(*w.gui().txt_Size->gameObject());
    // From the bottom up the order is name, kill text, size text. The 0.05 pixel allows for
    // rounding: with the name's top at 500, the kill text may begin at 499.95.
    EXPECT_GE(kill.yMin(), name.yMax() - 0.05f);
    EXPECT_GE(size.yMin(), kill.yMax() - 0.05f);
}

// Enter is the finger on the menu's start; the pause key opens the match's
// pause popup only in play (between matches its button stands slid away)
// and closes it again.
TEST(MainMenu, EnterStartsAndThePauseKeyOpensAndClosesThePausePopup) {
    ScreenWorld w;
    w.OpenArenaMenu();
    auto key = [&w](KeyCode k) {
        w.pointer().PressKey(k);
        w.Step(0.1);
    };
    auto pauseOpen = [&w] {
        // The popup pointer may still be null before the first opening, and that counts as closed.
        PopupBase* p = w.gui().popup_Pause.get();
        return p && p->gameObject()->activeSelf();
    };
    key(KeyCode::Pause);
    EXPECT_FALSE(pauseOpen()) << "no pause on the menu";
    key(KeyCode::Return);
    // Waits for the state and not for a fixed time, since a pause key pressed before play begins
    // would be ignored, as it was on the menu.
    ASSERT_TRUE(w.StepUntil([&w] { return w.gm().isGameRunning; }));
    key(KeyCode::Pause);
    EXPECT_TRUE(pauseOpen());
    key(KeyCode::Pause);
    EXPECT_FALSE(pauseOpen());
}
