/*
 * Drives a simulated ad network through loading, showing and closing, and compares the notices it
 * sends, in order, with the expected ones. The fixture subscribes one recorder and starts
 * initialisation; Ready then brings an ad to the loaded state and clears the record. Notices
 * arrive during a frame and not inside the call that causes them, so a test steps the world before
 * it reads what was seen. The network's state is reached through static calls, so its behaviour is
 * put back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/services/AdNetwork.h"

namespace {

std::string Name(AdEvent e) {
    switch (e) {
        case AdEvent::Initialized:
            return "initialized";
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::LoadFailed:
            return "loadFailed";
        case AdEvent::DisplayFailed:
            return "displayFailed";
        case AdEvent::Displayed:
            return "displayed";
        case AdEvent::Clicked:
            return "clicked";
        case AdEvent::Hidden:
            return "hidden";
        case AdEvent::RewardReceived:
            return "reward";
    }
    return "?";
}

const std::string kUnit = "0123456789abcdef";

// A network initialising, whose notices of every kind are noted as
// "event" or "event code".
class AdNetworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AdNetworkBehaviour b;
        // Makes each load fill, so that only the tests that change the behaviour see a failed
        // load.
        b.fillRate = 1;
        AdNetwork::SetBehaviour(b);
        auto note = [this](const AdNotice& n) {
            seen.push_back(Name(n.event) + (n.errorCode ? " " + std::to_string(n.errorCode) : ""));
        };
        // Subscribed once, outside the loop over formats; inside it, the single notice would be
        // recorded three times.
        AdNetwork::Subscribe(AdEvent::Initialized, AdFormat::Interstitial, note);
        // The inner loop counts through the enum's values, so it covers just the events that lie
        // from Loaded to RewardReceived.
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
            for (int e = int(AdEvent::Loaded); e <= int(AdEvent::RewardReceived); ++e)
                AdNetwork::Subscribe(AdEvent(e), f, note);
        AdNetwork::SetSdkKey("key");
        AdNetwork::Initialize();
    }
    void TearDown() override { AdNetwork::SetBehaviour({}); }
    // The notice of what came due takes one more frame.
    void Ready(AdFormat format) {
        // Initialisation has to finish first, because a load asked for earlier is dropped. The
        // second step outlasts the load time.
        world.Step(0.6);
        AdNetwork::Load(format, kUnit);
        world.Step(1.6);
        seen.clear();
    }

    std::vector<std::string> seen;
    // Declared after the record so that it is destroyed before it: a notice sent while the world
    // shuts down would still find the vector alive.
    TestWorld world;
};

using Seen = std::vector<std::string>;

TEST_F(AdNetworkTest, LoadsEndAfterTheLoadTimeAsTheFillModeSays) {
    struct Case {
        AdFill fill;
        Seen outcome;
    };
    // Had this load been kept, its outcome would turn up in the list of the first case below.
    AdNetwork::Load(AdFormat::Interstitial, kUnit);  // before initialisation: dropped
    world.Step(0.6);
    EXPECT_TRUE(AdNetwork::isInitialized());
    EXPECT_EQ(seen, Seen{"initialized"});
    for (const Case& c : {Case{AdFill::Fill, {"loaded"}}, Case{AdFill::Empty, {"loadFailed 204"}},
                          Case{AdFill::Fail, {"loadFailed -5001"}}}) {
        AdNetworkBehaviour b = AdNetwork::behaviour();
        b.fill = c.fill;
        AdNetwork::SetBehaviour(b);
        seen.clear();
        // Each case loads its own unit, so the ad filled in the first case cannot make a later one
        // look ready.
        std::string unit = "unit" + std::to_string(int(c.fill));
        AdNetwork::Load(AdFormat::Rewarded, unit);
        // The checks at 1.4 s and 1.6 s bracket the load time from both sides.
        world.Step(1.4);
        EXPECT_EQ(seen, Seen{});
        world.Step(0.2);
        EXPECT_EQ(seen, c.outcome);
        EXPECT_EQ(AdNetwork::IsReady(AdFormat::Rewarded, unit), c.fill == AdFill::Fill);
    }
}

TEST_F(AdNetworkTest, TheFillRateIsTheShareOfLoadsThatFill) {
    AdNetworkBehaviour b = AdNetwork::behaviour();
    b.fillRate = 0.5f;
    AdNetwork::SetBehaviour(b);
    world.Step(0.6);
    for (int i = 0; i < 400; ++i) AdNetwork::Load(AdFormat::Interstitial, std::to_string(i));
    world.Step(1.6);
    long filled = std::count(seen.begin(), seen.end(), "loaded");
    // 200 are expected; for independent draws the standard deviation is 10, so the bounds lie four
    // deviations away on each side.
    EXPECT_GT(filled, 160);
    EXPECT_LT(filled, 240);
}

TEST_F(AdNetworkTest, WithoutAViewerFullScreenAdsCompleteAtOnce) {
    Ready(AdFormat::Interstitial);
    AdNetwork::Show(AdFormat::Interstitial, kUnit);
    EXPECT_EQ(seen, Seen{});
    world.Frame();
    EXPECT_EQ(seen, (Seen{"displayed", "hidden"}));
    EXPECT_FALSE(AdNetwork::IsReady(AdFormat::Interstitial, kUnit)) << "an ad shows once";

    Ready(AdFormat::Rewarded);
    AdNetwork::Show(AdFormat::Rewarded, kUnit);
    world.Frame();
    EXPECT_EQ(seen, (Seen{"displayed", "reward", "hidden"}));
    seen.clear();
    // The one loaded ad has been used up, so this show fails with a notice and nothing is
    // displayed.
    AdNetwork::Show(AdFormat::Rewarded, kUnit);
    world.Frame();
    EXPECT_EQ(seen, Seen{"displayFailed -24"});
}

TEST_F(AdNetworkTest, AViewerClosesAnInterstitialAfterThreeSeconds) {
    AdNetwork::SetViewer(true);
    Ready(AdFormat::Interstitial);
    AdNetwork::Show(AdFormat::Interstitial, kUnit);
    world.Step(2.9);
    ASSERT_TRUE(AdNetwork::fullScreen());
    EXPECT_FALSE(AdNetwork::fullScreen()->closable);
    // Too early to close, so this is ignored, while the click counts. The final list proves both:
    // one "hidden", and it comes after "clicked".
    AdNetwork::ViewerClose();
    AdNetwork::ViewerClick();
    world.Step(0.2);
    EXPECT_TRUE(AdNetwork::fullScreen()->closable);
    AdNetwork::ViewerClose();
    world.Frame();
    EXPECT_FALSE(AdNetwork::fullScreen());
    EXPECT_EQ(seen, (Seen{"displayed", "clicked", "hidden"}));
}

TEST_F(AdNetworkTest, ARewardedVideoRewardsOnlyAfterItsCountdown) {
    AdNetwork::SetViewer(true);
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        Ready(AdFormat::Rewarded);
        AdNetwork::Show(AdFormat::Rewarded, kUnit);
        world.Step(watched ? 5.1 : 2);
        ASSERT_TRUE(AdNetwork::fullScreen());
        // Unlike the interstitial, a rewarded video can be closed during its countdown; doing so
        // forfeits the reward.
        EXPECT_TRUE(AdNetwork::fullScreen()->closable);
        // The countdown lasts five seconds: after 2 s there are 3 left, after 5.1 s none.
        EXPECT_NEAR(AdNetwork::fullScreen()->secondsLeft, watched ? 0 : 3, 0.05);
        EXPECT_EQ(AdNetwork::fullScreen()->rewardEarned, watched);
        AdNetwork::ViewerClose();
        world.Frame();
        EXPECT_EQ(seen, watched ? (Seen{"displayed", "reward", "hidden"})
                                : (Seen{"displayed", "hidden"}));
    }
}

TEST_F(AdNetworkTest, ABannerShownBeforeItExistsAppearsOnceCreatedAndLoaded) {
    // The wish to show is remembered for a unit that does not exist yet.
    AdNetwork::ShowBanner(kUnit);
    AdNetwork::CreateBanner(kUnit);
    AdNetwork::SetBannerBackgroundColor(kUnit, Color::black());
    world.Step(0.6);
    // Initialised by now, but the banner's own load has not finished.
    EXPECT_FALSE(AdNetwork::visibleBanner());
    world.Step(1.6);
    // The visible banner is reported as its background colour, so this checks both that it shows
    // and how.
    EXPECT_EQ(AdNetwork::visibleBanner(), Color::black());
    AdNetwork::HideBanner(kUnit);
    EXPECT_FALSE(AdNetwork::visibleBanner());
}

}  // namespace
