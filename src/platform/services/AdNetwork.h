#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Color.h"

// The ad mediation service: banners, interstitials and rewarded videos, each
// named by its ad unit id. On the desktop it is a simulated network: it
// initialises after a short delay, fills each load after `loadSeconds` with
// the behaviour's fill rate, and raises the notifications a real network
// raises, always on the main thread during a later frame (after Update), never
// inside the call that caused them.
//
// Full-screen ads wait for a viewer when one is set (the window's overlay):
// an interstitial may be closed after kInterstitialCloseAfter seconds, a
// rewarded video earns its reward after kRewardedSeconds and may be closed
// at any time (early: no reward). Without a viewer (headless) they complete
// at once: an interstitial is displayed and hidden, a rewarded video
// displayed, rewarded and hidden.
//
// The SDK key and the ad unit ids are kept in memory only: never logged nor
// written. The network's state belongs to the current engine; the
// behaviour is process-wide. Main thread only. Times are real seconds.
enum class AdFill {
    Fill,   // loads fill at the fill rate, otherwise fail with kNoFill
    Empty,  // every load fails with kNoFill
    Fail,   // every load fails with the behaviour's failCode
};
// "fill", "empty" or "fail".
std::optional<AdFill> ParseAdFill(const std::string& text);

enum class AdFormat { Interstitial, Rewarded, Banner };

enum class AdEvent {
    Initialized,  // the network is ready (no format or unit)
    Loaded,
    LoadFailed,     // errorCode
    DisplayFailed,  // errorCode
    Displayed,
    Clicked,
    Hidden,
    RewardReceived,  // rewardLabel, rewardAmount
};

struct AdNotice {
    AdEvent event = AdEvent::Initialized;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    int errorCode = 0;
    std::string rewardLabel;
    int rewardAmount = 0;
};
using AdListener = std::function<void(const AdNotice&)>;

struct AdNetworkBehaviour {
    AdFill fill = AdFill::Fill;
    double initSeconds = 0.5;  // [Limit: >= 0]
    double loadSeconds = 1.5;  // from a load request to its outcome [Limit: >= 0]
    float fillRate = 0.9f;     // share of filled loads under AdFill::Fill [Limit: 0..1]
    int failCode = -5001;      // load error code under AdFill::Fail
};

// What the viewer sees of a full-screen ad.
struct AdScreen {
    AdFormat format = AdFormat::Interstitial;
    double secondsShown = 0;
    bool closable = false;   // the close button shows
    double secondsLeft = 0;  // rewarded: until the reward, 0 once earned
    bool rewardEarned = false;
};

struct AdNetwork {
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -24;    // show without a loaded ad
    static constexpr int kScreenBusy = -23;  // show while another full-screen ad is up
    static constexpr double kInterstitialCloseAfter = 3;
    static constexpr double kRewardedSeconds = 5;
    static constexpr double kBannerRetrySeconds = 10;  // a banner that did not fill tries again

    static void SetBehaviour(const AdNetworkBehaviour& behaviour);
    static const AdNetworkBehaviour& behaviour();

    // Every handler of an event and format runs for each such notice, in the
    // order subscribed. Initialized ignores the format.
    static void Subscribe(AdEvent event, AdFormat format, AdListener listener);

    static void SetSdkKey(const std::string& key);
    // Raises Initialized after initSeconds; needs the SDK key. Once only.
    static void Initialize();
    static bool isInitialized();

    // Loads before initialisation are dropped; a load of a unit that is
    // loading or ready changes nothing.
    static void Load(AdFormat format, const std::string& adUnitId);
    static bool IsReady(AdFormat format, const std::string& adUnitId);
    // Loads asked for since initialisation, those that changed nothing
    // included: a reload of a ready ad shows only here.
    static int loadRequests(AdFormat format);
    // Interstitial or rewarded; without a ready ad raises DisplayFailed.
    static void Show(AdFormat format, const std::string& adUnitId,
                     const std::string& placement = "");

    // The banner loads once created, and shows while it is loaded and shown;
    // a show before the banner is created takes effect once it is.
    static void CreateBanner(const std::string& adUnitId);
    static void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);

    // The presentation: whether a viewer watches full-screen ads, what is on
    // screen, and what the viewer does.
    static void SetViewer(bool watching);
    static std::optional<AdScreen> fullScreen();
    // The background colour of the banner strip on screen, if any.
    static std::optional<Color> visibleBanner();
    // Closes the full-screen ad when it may be closed.
    static void ViewerClose();
    static void ViewerClick();
};
