/*
 * Drives the rating, pause, settings, dialog, rank-up and touch-to-resume popups inside a scripted
 * game world and checks what they leave behind. Popups come either from the GUI manager or
 * straight from their templates; their button methods are then called directly, or a tap or key
 * goes through the scripted pointer. Results are read from the save in memory, from the save as
 * stored, and from the shared pause flag and time scale. Links are caught by a replacement URL
 * opener, which is shared state and has to be taken out again after use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScreenWorld.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "platform/device/Device.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/json/Json.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "screens/Card_Star.h"
#include "screens/FormBase.h"
#include "screens/GUIManager.h"
#include "screens/Popup_Dialog.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_RankUp.h"
#include "screens/Popup_Rate.h"
#include "screens/TouchToResume.h"

namespace {
// Parses the save out of the stored settings instead of asking the world's live one, so a check on
// it fails if a popup changed the value in memory but did not write it. The repairs list is
// dropped.
GameSave Stored() {
    SaveRepairs repairs;
    return GameSave::FromJson(Json::parse(StoredSettings::GetString("GameSave")), repairs);
}

// Opens the arena menu before each test and collects links in opened. Rate and Pause go through
// the GUI manager as the game does, and return null if the popup it holds is of another type.
class SmallPopups : public ::testing::Test {
  protected:
    void SetUp() override {
        w.OpenArenaMenu();
        Device::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    // The opener captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { Device::SetUrlOpener(nullptr); }
    Popup_Rate* Rate() {
        w.gui().ShowPopup_Rate();
        return dynamic_cast<Popup_Rate*>(w.gui().popup_Rate.get());
    }
    Popup_Pause* Pause(bool isPopupPause, bool pause, bool isHome) {
        w.gui().ShowPopup_Pause(isPopupPause, pause, isHome);
        return dynamic_cast<Popup_Pause*>(w.gui().popup_Pause.get());
    }
    ScreenWorld w;
    std::vector<std::string> opened;
};
}  // namespace

// Each case starts unrated (-1), opens the popup, acts once and compares both stored ratings.
// Opening writes 0 for the current place, closing keeps that 0, and confirming without a star puts
// -1 back so that the question can come again.
TEST_F(SmallPopups, RatingStoresTheChoiceOfThePlaceAndSendsFourOrFiveToTheStore) {
    enum Act { ConfirmNone, Close, Star };
    struct Case {
        const char* name;
        int mode;
        Act act;
        // Index into listStar from 0, which is also the rating stored; read only when act is Star.
        int star;
        int arena, zombie;  // the stored ratings after
        bool store;
    };
    // Ratings 0 to 2 go to the current place alone, while 3 and 4 go to both places and open the
    // store. So index 3 in mode 2 stores 3 and 3 with one link, but index 0 in mode 2 stores -1
    // and 0 with none.
    const Case cases[] = {
        {"confirm without a star offers it again", 1, ConfirmNone, 0, -1, -1, false},
        {"three stars store 2 and open nothing", 1, Star, 2, 2, -1, false},
        {"the close button leaves 0", 1, Close, 0, 0, -1, false},
        {"five stars in the arena", 1, Star, 4, 4, 4, true},
        {"four stars in Zombie City rate both places", 2, Star, 3, 3, 3, true},
        {"one star in Zombie City", 2, Star, 0, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        w.save().starRate = w.save().starRate_Zombie = -1;
        w.save().idMode = c.mode;
        Popup_Rate* rate = Rate();
        ASSERT_NE(rate, nullptr);
        ASSERT_EQ(rate->listStar.size(), 5u);
        EXPECT_EQ(c.mode == 2 ? Stored().starRate_Zombie : Stored().starRate, 0)
            << "opening stores 0 at once";
        EXPECT_FALSE(rate->obj_BtnSureOn->activeSelf());
        if (c.act == Star) {
            rate->BtnStar(*rate->listStar[size_t(c.star)]);
            EXPECT_TRUE(rate->obj_BtnSureOn->activeSelf());
            // Every star up to the pressed one lights: index 2 turns on 0, 1 and 2 and leaves 3
            // and 4 dark.
            for (size_t i = 0; i < 5; ++i)
                EXPECT_EQ(rate->listStar[i]->obj_StarOn->activeSelf(), int(i) <= c.star) << i;
        }
        if (c.act == Close)
            rate->BtnClose();
        else
            rate->BtnOk();
        EXPECT_FALSE(rate->isOpened);
        EXPECT_EQ(Stored().starRate, c.arena);
        EXPECT_EQ(Stored().starRate_Zombie, c.zombie);
        EXPECT_EQ(opened, c.store ? std::vector<std::string>{"market://details?id=com.studio.arena"}
                                  : std::vector<std::string>{});
    }
    EXPECT_EQ(w.gm().store.Page(true).rfind("itms-apps://", 0), 0u);
}

// Sends a real tap instead of calling BtnOk, so it also covers that the grey button receives input
// before any star is chosen.
TEST_F(SmallPopups, TheGreyConfirmTakesAPressWithoutAStarAndAsksAgainLater) {
    w.save().idMode = 1;
    Popup_Rate* rate = Rate();
    ASSERT_NE(rate, nullptr);
    w.Step(1);  // the popup has come in
    GameObject* grey = rate->obj_BtnSureOff.get();
    ASSERT_TRUE(grey->activeInHierarchy());
    Vector2 c[4];
    grey->GetComponent<RectTransform>()->GetScreenCorners(c);
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
    w.pointer().Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    w.Step(0.2);
    EXPECT_FALSE(rate->isOpened);
    EXPECT_EQ(Stored().starRate, -1);
}

// Builds its own world instead of using the fixture, because the changed settings must be in place
// before OpenArenaMenu reads them. The content is copied first, so the edit stays within this
// test's data folder.
TEST(StoreSettings, ABadAppIdIsNamedAtStartAndTheRatingThenOpensNoStorePage) {
    ScreenWorld w;
    const std::string folder = w.dataFolder() + "/content";
    std::filesystem::copy(Application::contentPath(), folder,
                          std::filesystem::copy_options::recursive);
    Json doc = Json::parse(std::ifstream(folder + "/services.json"));
    doc["store"]["appId"] = "com.studio.arena&x=1";
    std::ofstream(folder + "/services.json") << doc.dump();
    Application::SetContentPath(folder);
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // Has to exist before the menu opens, as the message is expected during start-up.
    LogCapture log;
    w.OpenArenaMenu();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "store.appId must be letters, digits, dots and underscores; "
                             "the rating opens no store page"))
        << "before any rating";
    w.gui().ShowPopup_Rate();
    auto* rate = dynamic_cast<Popup_Rate*>(w.gui().popup_Rate.get());
    ASSERT_NE(rate, nullptr);
    // Index 4 is the top rating, which would open the store page with a valid id; an empty list
    // therefore comes from the bad setting.
    rate->BtnStar(*rate->listStar[4]);
    rate->BtnOk();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(w.save().starRate, 4) << "the rating itself is kept";
    Device::SetUrlOpener(nullptr);
}

// Opens one popup in two roles: as settings, where pause flag and time scale stay untouched, and
// as the city pause, where the flag is set and time stands at 0. A frame runs before the checks so
// that the time scale can follow the flag.
TEST_F(SmallPopups, TheSettingsPagesLeaveTheMatchRunningAndTheCityPauseHoldsIt) {
    Popup_Pause* settings = Pause(false, false, false);
    ASSERT_NE(settings, nullptr);
    w.Frame();
    EXPECT_FALSE(GUIManager::isPause);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the fighters go on behind the settings";
    EXPECT_TRUE(settings->obj_SettingSurvival->activeSelf());
    EXPECT_FALSE(settings->obj_SettingHome->activeSelf());
    EXPECT_FALSE(settings->obj_PauseZombie->activeSelf());
    settings->BtnClose();

    Popup_Pause* pause = Pause(true, true, false);
    w.Frame();
    EXPECT_TRUE(GUIManager::isPause);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(pause->obj_PauseZombie->activeSelf());
    EXPECT_FALSE(pause->obj_SettingSurvival->activeSelf());
    // Exactly one of the two ability panels may show, whichever it is.
    EXPECT_NE(pause->obj_Ability->activeSelf(), pause->obj_NoAbility->activeSelf());
    pause->BtnContinue();
    EXPECT_FALSE(GUIManager::isPause);
    EXPECT_FALSE(pause->isOpened);

    // Opens it a third time so that the Escape key, handled in the next frame, is tried on a
    // running pause. The pointer from the earlier opening is checked, so this counts on the popup
    // being reused.
    Pause(true, true, false);
    w.pointer().PressKey(KeyCode::Escape);
    w.Frame();
    EXPECT_FALSE(pause->isOpened) << "the back key closes the pause";
    EXPECT_FALSE(GUIManager::isPause) << "and ends it";
}

TEST_F(SmallPopups, SwitchesFlipAndAreStored) {
    Popup_Pause* p = Pause(false, false, true);
    // The value 7 pins down that anything but 1 counts as off and turns to 1; neither 1 - 7 nor a
    // plain negation would give that.
    for (auto [before, after] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{7, 1}}) {
        StoredSettings::SetInt("Vibrate", before);
        p->BtnVibration();
        EXPECT_EQ(StoredSettings::GetInt("Vibrate"), after) << before;
        EXPECT_EQ(p->obj_Vibration_On->activeSelf(), after == 1);
        EXPECT_EQ(p->obj_Vibration_Off->activeSelf(), after == 0);
    }
    // Sound lives in the save while vibration has its own settings key, so this half reads back
    // through Stored.
    w.save().isSound = true;
    p->BtnSound();
    EXPECT_FALSE(Stored().isSound);
    EXPECT_TRUE(p->obj_Sound_Off->activeSelf());
    EXPECT_FALSE(p->obj_Sound_On->activeSelf());
    p->BtnSound();
    EXPECT_TRUE(Stored().isSound);
    EXPECT_TRUE(p->obj_Sound_On->activeSelf());
}

TEST_F(SmallPopups, TheDeveloperPanelShowsOnlyWithItsFlagAndClampsItsNumbers) {
    w.gm().isCheatGold = false;
    Popup_Pause* p = Pause(false, false, true);
    EXPECT_FALSE(p->obj_Cheat->activeSelf());
    p->BtnClose();

    w.gm().isCheatGold = true;
    struct Case {
        const char* zone;
        const char* city;
        int idMap, day;
        bool error;
    };
    // The rows depend on their order, as a failed number leaves what an earlier row set. Numbers
    // typed from 1 are stored from 0 and clamped: "2" and "10" give 1 and 9, "9" and "999" give 2
    // and 364. Text around the digits, an empty field or a number too large to read is an error,
    // not a clamp, so "99999999999" keeps day 364 although zone "2" has already set map 1.
    const Case cases[] = {
        {"2", "10", 1, 9, false},
        {"0", "0", 0, 0, false},
        {"9", "999", 2, 364, false},
        {"3", "x", 2, 364, true},  // the zone was read before the bad city number
        {"2abc", "5", 2, 364, true},
        {" 2", "5", 2, 364, true},
        {"", "5", 2, 364, true},
        {"1", "5 ", 0, 364, true},
        {"2", "99999999999", 1, 364, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " / " + c.city);
        // A new capture for each row, so an error from an earlier row cannot count for this one.
        LogCapture log;
        p = Pause(false, false, true);
        ASSERT_TRUE(p->obj_Cheat->activeSelf());
        p->inputField_Zone->SetText(c.zone);
        p->inputField_ZombieCity->SetText(c.city);
        p->BtnClose();
        EXPECT_EQ((*w.save().gameMode)[1].idMap, c.idMap);
        EXPECT_EQ(w.save().zombie_level, c.day);
        EXPECT_EQ(w.save().zombie_level_old, c.day);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Lỗi Cheat: "), c.error);
        w.StepUntil([&] { return w.gui().formCurrent && w.gui().formCurrent->isOpened; });
    }
    p = Pause(false, false, true);
    p->toggle_AllSkins->SetIsOn(true);
    // The toggle is only applied on closing, together with the number fields, so the skins are
    // checked after this call.
    p->BtnClose();
    EXPECT_EQ(w.save().gold, 99999);
    for (const CharSkin_Save& s : *w.save().listCharSkin) EXPECT_TRUE(s.isUnlock && s.isBuy);
}

// The dialog's callback survives a close, runs at the first confirm and is used up by it: two
// confirms leave the count at 1. For the rank-up popup the count rises by one over a close and a
// confirm together.
TEST_F(SmallPopups, DialogAndRankUpRunTheirConfirmationOnce) {
    int ok = 0;
    auto dialog = Instantiate(*Resources::Load("Popup/Popup_Dialog"))->GetComponent<Popup_Dialog>();
    dialog->onOk = [&] { ++ok; };
    dialog->Show();
    dialog->BtnClose();
    EXPECT_EQ(ok, 0);
    dialog->Show();
    dialog->BtnOk();
    dialog->Show();
    dialog->BtnOk();
    EXPECT_EQ(ok, 1);

    auto rank = Instantiate(*Resources::Load("Popup/Popup_RankUp"))->GetComponent<Popup_RankUp>();
    rank->onOk = [&] { ++ok; };
    rank->Show();
    rank->BtnClose();
    rank->Show();
    rank->BtnOk();
    EXPECT_EQ(ok, 2);
}

// Calls the button first without a pause, where it must leave the layer up, then taps during one.
// The tap lands near a corner, at 10, 10, to show that the touch need not hit anything in the
// middle.
TEST_F(SmallPopups, TouchToResumeEndsThePauseAtTheFirstTouch) {
    GameObject* layer = TouchToResume::Create(w.gui().popupCanvas.get());
    auto* resume = layer->GetComponent<TouchToResume>();
    layer->SetActive(true);
    GUIManager::isPause = false;
    resume->BtnResume();
    EXPECT_TRUE(layer->activeSelf()) << "the button acts only while paused";
    GUIManager::isPause = true;
    w.Frame();
    EXPECT_TRUE(layer->activeSelf());
    w.pointer().Tap({10, 10});
    w.Step(0.1);
    EXPECT_FALSE(GUIManager::isPause);
    EXPECT_FALSE(layer->activeSelf());
}

TEST(OpenURL, OnlyStoreAndHttpsAddressesOpenAndNothingThatReadsAsACommand) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/page", true},
        {"market://details?id=com.studio.arena", true},
        {"itms-apps://store.invalid/app/id1", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"HTTPS://example.org", false},
        {"https://x.org/a b", false},
        {"https://x.org/;rm -rf ~", false},
        {"https://x.org/$(id)\"", false},
        {"https://x.org/\nrm", false},
        {" https://x.org", false},
    };
    for (auto [url, ok] : cases) {
        opened.clear();
        // The return value and the opener must agree: true with one call, false with none.
        EXPECT_EQ(Device::OpenURL(url), ok) << url;
        EXPECT_EQ(opened.size(), ok ? 1u : 0u) << url;
    }
    Device::SetUrlOpener(nullptr);
}
