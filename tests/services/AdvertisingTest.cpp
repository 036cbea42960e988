/*
 * Runs the advertising service against a simulated network and checks when ads show, which
 * callbacks run and what gets recorded. Start builds the managers and lets the first ads load; a
 * test then requests an interstitial or a video and compares the callback names gathered in calls,
 * in order. Two clocks are involved: world.Step moves engine time, which drives loading and
 * watching, while Later moves only the save's clock, which drives the pacing between
 * interstitials. Network behaviour, platform, save and clock are shared static state, so
 * conditions for start-up must be set before Start or in its hook.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "TestWorld.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "platform/device/Device.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MatchScene.h"
#include "screens/GUIManager.h"
#include "services/AdOverlay.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"

namespace fs = std::filesystem;

namespace {

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The first scene's managers on a desktop release build with a fresh save,
// the network filling every load; the test clock stands still until moved.
class AdvertisingTest : public ::testing::Test {
  protected:
    // Brings the service to the point where every ad is ready. beforeInit runs after the frame
    // that loads the save and before the service initialises at 0.5 s, so it can change the save
    // or the network in time for the first loads. The final 2.5 s cover the 0.5 s and 1.5 s with
    // half a second to spare.
    void Start(const std::function<void()>& beforeInit = {}) {
        std::string error;
        ASSERT_TRUE(GameContent::Load(Application::contentPath(), error)) << error;
        AdNetworkBehaviour b;
        b.fillRate = 1;
        AdNetwork::SetBehaviour(b);
        FireBaseManager::isDebugBuild = false;
        SaveDate::SetClock([this] { return now; });
        GameObject::Create("GUIManager")->AddComponent<GUIManager>();
        MatchScene::CreateManagers();
        world.Frame();  // start-up: the save is loaded, the banner policy runs
        if (beforeInit) beforeInit();
        world.Step(2.5);  // initialised after 0.5 s, every ad loaded 1.5 s later
    }
    // Undoes the static state Start and the tests set, so that the next test loads its own save
    // and content. The clock must go too, since its lambda reads this fixture's now.
    void TearDown() override {
        AdNetwork::SetBehaviour({});
        SaveDate::SetClock(nullptr);
        GUIManager::isPause = false;
        DataLoader::isLoaded = false;
        DataLoader::gameSave.reset();
        DataLoader::gameSave_BackUp.reset();
        GameContent::instance() = GameContent();
    }
    GameSave& save() { return *DataLoader::gameSave; }
    IronsourceServices& ads() { return *IronsourceServices::me; }
    MaxManager& max() { return *MaxManager::Ins; }
    // Moves the save's clock by whole seconds, dropping any fraction; no frame runs and no ad
    // loads.
    void Later(double seconds) { now += std::chrono::seconds(int64_t(seconds)); }

    // Asks for the end-of-match interstitial and notes which callbacks ran.
    void RequestInterstitial() {
        // The order in calls tells the outcomes apart: an ad that was shown and closed gives
        // endFail then endSuccess, one held back by pacing gives noShow alone, and a request with
        // no ad ready gives endFail then noShow.
        ads().OnCallShowInterstitialAdsPlace(
            "Reopen", [this](bool) { calls.push_back("shown"); },
            [this] { calls.push_back("endSuccess"); }, [this] { calls.push_back("noShow"); },
            [this] { calls.push_back("endFail"); });
    }
    void RequestVideo(const std::string& placement = "X3 Gold") {
        // A watched video gives reward then close, one closed early gives nothing, and none
        // available gives fail.
        ads().OnCallShowVideo(
            "", placement, [this] { calls.push_back("reward"); },
            [this] { calls.push_back("close"); }, [this] { calls.push_back("fail"); });
    }

    LocalDateTime now = SaveDate::Make(2026, 3, 1, 12);
    std::vector<std::string> calls;
    TestWorld world;
};

using Calls = std::vector<std::string>;

// The limit is inclusive: 29 seconds is refused and 30 shows. A negative gap shows as well, so a
// clock set back cannot block ads until it catches up.
TEST_F(AdvertisingTest, InterstitialsArePacedThirtySecondsFromTheLastShown) {
    Start();
    struct Case {
        double sinceLast;
        bool shows;
    };
    // The save was created "now"; a negative gap is a clock set back.
    for (Case c : {Case{20, false}, Case{29, false}, Case{30, true}, Case{-3600, true}}) {
        SCOPED_TRACE(c.sinceLast);
        // Moves the stamp instead of the clock: 30 puts it half a minute back, -3600 an hour ahead
        // of now.
        save().timeShowInter = SaveDate::Format(now - std::chrono::seconds(int64_t(c.sinceLast)));
        calls.clear();
        RequestInterstitial();
        // A refusal is reported inside the call, while a shown ad reports nothing until it closes.
        EXPECT_EQ(calls, c.shows ? Calls{} : Calls{"noShow"});
        EXPECT_DOUBLE_EQ(ads().totalSeconds, c.sinceLast);
        world.Step(0.1);  // headless: the shown one closes at once
        EXPECT_EQ(calls, (c.shows ? Calls{"endFail", "endSuccess"} : Calls{"noShow"}));
        world.Step(2);  // the next one loads
    }
}

TEST_F(AdvertisingTest, AShownInterstitialIsCountedStampedAndReplaced) {
    Start();
    Later(31);
    int32_t before = save().amountInter;
    // With a viewer the ad stays up until ViewerClose instead of closing by itself, which lets the
    // test look at the game behind it.
    AdNetwork::SetViewer(true);
    RequestInterstitial();
    world.Step(0.1);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the game stands still behind the ad";
    // Stamp and count are written when the ad appears, not when it closes, so the pacing runs from
    // the showing.
    EXPECT_EQ(save().timeShowInter, SaveDate::Format(now));
    EXPECT_EQ(save().amountInter, before + 1);
    EXPECT_TRUE(Has(TestFiles::AnalyticsEvents(), "ad_inter_show"));
    EXPECT_NE(TestFiles::Read(AttributionService::path()).find(R"("event":"show_inter")"),
              std::string::npos);
    AdNetwork::ViewerClose();  // too early: the close button is not there yet
    // The ad's own time goes on although the time scale is 0; after 3.1 s in all the close button
    // is there and the next ViewerClose works.
    world.Step(3);
    EXPECT_EQ(calls, Calls{});
    AdNetwork::ViewerClose();
    world.Step(0.1);
    EXPECT_EQ(calls, (Calls{"endFail", "endSuccess"}));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    world.Step(2);
    EXPECT_TRUE(max().isInterstitialReady()) << "a new one was loaded";

    // Twenty seconds later the second request only gets "not shown".
    Later(20);
    calls.clear();
    // An ad is ready, but 20 of the 30 seconds have passed, so pacing alone refuses it.
    RequestInterstitial();
    world.Step(0.1);
    EXPECT_EQ(calls, Calls{"noShow"});
}

TEST_F(AdvertisingTest, WithoutAReadyInterstitialTheFailureRunsAndALoadIsAsked) {
    AdNetworkBehaviour empty;
    empty.fill = AdFill::Empty;
    // The hook empties the network before the first load, so no interstitial is ever ready.
    Start([&] { AdNetwork::SetBehaviour(empty); });
    int failures = 0;
    // Subscribed after Start, so the failed load of start-up is not counted. The one failure seen
    // afterwards belongs to the load that the request asked for.
    AdNetwork::Subscribe(AdEvent::LoadFailed, AdFormat::Interstitial,
                         [&](const AdNotice& n) { failures += n.errorCode == AdNetwork::kNoFill; });
    Later(60);
    RequestInterstitial();
    EXPECT_EQ(calls, (Calls{"endFail", "noShow"}));
    world.Step(2);
    EXPECT_EQ(failures, 1) << "the request asked for a load";
}

TEST_F(AdvertisingTest, RewardedLoadsRetryEveryFiveSecondsAFailedInterstitialWaitsForARequest) {
    AdNetworkBehaviour failing;
    failing.fill = AdFill::Fail;
    failing.failCode = 520;
    Start([&] { AdNetwork::SetBehaviour(failing); });
    int interstitial = 0, rewarded = 0;
    AdNetwork::Subscribe(AdEvent::LoadFailed, AdFormat::Interstitial,
                         [&](const AdNotice&) { ++interstitial; });
    AdNetwork::Subscribe(AdEvent::LoadFailed, AdFormat::Rewarded,
                         [&](const AdNotice&) { ++rewarded; });
    // The first rewarded load failed at 2 s, half a second before Start ended. With 6.5 s a round,
    // failures follow 6, 12.5 and 19 s into this step; the next would come at 25.5 s, which makes
    // three.
    world.Step(20);  // each retry: 5 s of waiting and 1.5 s of loading
    EXPECT_EQ(interstitial, 0);
    EXPECT_EQ(rewarded, 3);
}

TEST_F(AdvertisingTest, ALoadFailureWhileAnInterstitialIsReadyReloadsUnlessItIs520) {
    Start();
    ASSERT_TRUE(max().isInterstitialReady());
    for (auto [code, reloads] : {std::pair{AdNetwork::kNoFill, 1}, std::pair{520, 0}}) {
        SCOPED_TRACE(code);
        // The request counter keeps running, so only the difference across the call counts.
        const int before = AdNetwork::loadRequests(AdFormat::Interstitial);
        // Calls the handler directly, with an ad still ready, so only its own choice by error code
        // is tested.
        ads().InterstitialAdLoadFailedEvent(code);
        EXPECT_EQ(AdNetwork::loadRequests(AdFormat::Interstitial) - before, reloads);
    }
}

TEST_F(AdvertisingTest, ARewardedVideoRunsItsCallbacksOnlyWhenWatchedToTheReward) {
    Start();
    AdNetwork::SetViewer(true);
    // A marker value: it must survive the video closed early and be set to 0 by the one watched to
    // its reward.
    GameManager::instance->timeVideoAds = 100;
    RequestVideo();
    world.Step(2);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Closed after 2 s, short of the reward; not even the close callback runs, but time starts
    // again.
    AdNetwork::ViewerClose();  // early: no reward
    world.Step(0.1);
    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(GameManager::instance->timeVideoAds, 100);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    world.Step(2);  // the next video loads
    int32_t before = save().amountInter;
    RequestVideo("Unlock Weapon");
    // The reward comes about 5 s in while the video is still open, and close follows separately
    // once it is dismissed.
    world.Step(5.1);
    EXPECT_EQ(calls, Calls{"reward"});
    AdNetwork::ViewerClose();
    world.Step(0.1);
    EXPECT_EQ(calls, (Calls{"reward", "close"}));
    EXPECT_EQ(GameManager::instance->timeVideoAds, 0);
    EXPECT_EQ(save().amountInter, before + 1);
    std::vector<std::string> posted = TestFiles::AnalyticsEvents();
    // The video closed early is listed too, because this event is posted for a showing, not for a
    // reward.
    EXPECT_TRUE(Has(posted, "ads_reward_show:X3 Gold"));
    EXPECT_TRUE(Has(posted, "ads_reward_show:Unlock Weapon"));
    EXPECT_NE(TestFiles::Read(AttributionService::path()).find(R"("event":"show_rewarded")"),
              std::string::npos);
}

TEST_F(AdvertisingTest, HeadlessAVideoRewardsAndClosesAtOnceWhileNoneReadyFails) {
    Start();
    RequestVideo();
    EXPECT_EQ(calls, Calls{}) << "nothing runs inside the call";
    world.Frame();
    EXPECT_EQ(calls, (Calls{"reward", "close"}));
    calls.clear();
    // Only one frame has passed of the 1.5 s a load takes, so the failure comes back inside the
    // call.
    RequestVideo();  // the next one is still loading
    EXPECT_EQ(calls, Calls{"fail"});
}

TEST_F(AdvertisingTest, TheEditorRewardsAtOnceAndNeverShowsAnInterstitial) {
    Start();
    Device::SetPlatform(RuntimePlatform::LinuxEditor);
    // An empty network and no frame between request and check: the editor's reward does not wait
    // for an ad.
    AdNetworkBehaviour empty;
    empty.fill = AdFill::Empty;
    AdNetwork::SetBehaviour(empty);
    RequestVideo();
    EXPECT_EQ(calls, (Calls{"reward", "close"}));
    // Takes pacing out of the question, so the refusal is due to the platform.
    Later(60);
    calls.clear();
    RequestInterstitial();
    EXPECT_EQ(calls, Calls{"noShow"});
}

TEST_F(AdvertisingTest, TheWindowsPlayerShowsNoBannerAndNoInterstitialButVideos) {
    // Set before Start so that the banner policy of the start-up frame already sees the Windows
    // player.
    Device::SetPlatform(RuntimePlatform::WindowsPlayer);
    Start();
    GameManager::instance->CheckBanner();
    world.Frame();
    EXPECT_FALSE(AdNetwork::visibleBanner());
    Later(60);
    // An ad is ready and a minute has passed, which leaves the platform as the reason for noShow.
    ASSERT_TRUE(max().isInterstitialReady());
    RequestInterstitial();
    world.Step(0.1);
    EXPECT_EQ(calls, Calls{"noShow"});
    calls.clear();
    RequestVideo();
    world.Step(0.1);
    EXPECT_EQ(calls, (Calls{"reward", "close"}));
    Device::SetPlatform(RuntimePlatform::LinuxPlayer);
}

TEST_F(AdvertisingTest, AdsOffBeforeTheServiceStartsMeansNoBannerInterstitialOrVideo) {
    // The save exists only after the start-up frame, hence the hook; the flag is then in place
    // before the service initialises.
    Start([this] { save().isRemoveAds = true; });
    EXPECT_FALSE(AdNetwork::visibleBanner());
    Later(60);
    RequestInterstitial();
    RequestVideo();
    // Longer than a whole 6.5 s retry round, so a late load that brought an ad would show up in
    // calls.
    world.Step(10);
    EXPECT_EQ(calls, (Calls{"noShow", "fail"}));
}

TEST_F(AdvertisingTest, TheBannerIsAStripAtTheBottomThatTheAdsOffFlagTakesAway) {
    Start();
    auto* overlay = MaxManager::Ins->GetComponent<AdOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(max().isBannerShowing);
    EXPECT_TRUE(GameManager::instance->isShowBanner);
    EXPECT_EQ(AdNetwork::visibleBanner(), Color::black());
    EXPECT_TRUE(overlay->banner->activeSelf());
    auto* strip = overlay->banner->GetComponent<RectTransform>();
    // Anchors from (0, 0) to (1, 0) stretch the strip over the full width along the bottom edge,
    // so its height comes from sizeDelta.y alone.
    EXPECT_EQ(strip->anchorMin, Vector2(0, 0));
    EXPECT_EQ(strip->anchorMax, Vector2(1, 0));
    EXPECT_EQ(strip->sizeDelta.y, AdOverlay::kBannerHeight);

    save().isRemoveAds = true;
    // Looks at the changed flag again; the frame after it lets the overlay hide its strip.
    GameManager::instance->CheckBanner();
    world.Frame();
    EXPECT_FALSE(max().isBannerShowing);
    EXPECT_FALSE(GameManager::instance->isShowBanner);
    EXPECT_FALSE(overlay->banner->activeSelf());
}

TEST_F(AdvertisingTest, TheKeysAndAdUnitIdsAreNeverLoggedNorWritten) {
    // Created before Start so that messages from initialising the network are captured as well.
    LogCapture log;
    Start();
    AdNetwork::SetViewer(true);
    Later(60);
    RequestInterstitial();
    world.Step(3.5);
    AdNetwork::ViewerClick();
    AdNetwork::ViewerClose();
    world.Step(2);
    RequestVideo();
    world.Step(6);
    AdNetwork::ViewerClose();
    world.Step(0.1);
    // Makes sure that both ads really ran from showing to closing; otherwise the search below
    // could pass because nothing had been written.
    ASSERT_EQ(calls, (Calls{"endFail", "endSuccess", "reward", "close"}));

    std::ifstream in(fs::path(Application::contentPath()) / "services.json");
    Json secrets = Json::parse(in)["ads"];
    std::string written = TestFiles::Read(AnalyticsService::path()) +
                          TestFiles::Read(AttributionService::path()) +
                          TestFiles::Read(Application::dataPath() + "/arena.log");
    for (const LogEntry& e : log.entries()) written += e.message + "\n";
    ASSERT_FALSE(written.empty());
    // Goes through whatever the ads section holds, so a key added there is covered without a
    // change here. Each value has to be a string.
    for (auto& [name, value] : secrets.items()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(written.find(value.get<std::string>()), std::string::npos);
    }
}

TEST_F(AdvertisingTest, ABadSettingIsNamedWithItsFormAndStopsOnlyTheAds) {
    std::string folder = world.dataFolder() + "/content";
    fs::copy(Application::contentPath(), folder, fs::copy_options::recursive);
    std::ifstream in(folder + "/services.json");
    Json doc = Json::parse(in);
    // Has the right length of 16 but upper-case letters, so only the rule on case is broken.
    doc["ads"]["androidRewarded"] = "D42BD997B98C87D4";
    std::ofstream(folder + "/services.json") << doc.dump();
    // Start loads its content from this path, so the edited copy must be in place first.
    Application::SetContentPath(folder);
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ads.androidRewarded must be 16 lowercase "
                             "hexadecimal digits; no ads are shown"));
    // The message may name the setting but must not repeat its value.
    EXPECT_FALSE(log.Contains("D42BD997B98C87D4"));
    RequestVideo();
    EXPECT_EQ(calls, Calls{"fail"});
}

}  // namespace
