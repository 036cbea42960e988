#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/AdNetwork.h"

// The layer next to the ad mediation service: it holds the service settings
// (the SDK key and the six ad unit ids of the "ads" settings in
// content/services.json, never logged nor shown), initialises the service,
// loads and shows each ad kind and turns the service's notifications into
// the entry points of IronsourceServices. Only IronsourceServices calls it,
// apart from `isRewardedVideoAvailable`, which screens poll.
//
// One instance, shared as `Ins`; it survives scene loads and a later one
// destroys its object. It creates the overlay that shows the ads in the
// window. Main thread only.
class MaxManager : public Component {
  public:
    static inline Ref<MaxManager> Ins;

    bool isBannerShowing = false;  // after ShowBanner, until HideBanner
    bool recieveReward = false;    // the video in progress earned its reward
    bool isIOS = false;            // the iOS ad unit ids; from the platform at creation

    void Awake() override;

    // Subscribes to the initialised notification, sets the SDK key and
    // initialises the service. Nothing when the settings are bad.
    void OnStart();

    void InitializeInterstitialAds();
    // Requests a load unless ads are off or the device has no network.
    void LoadInterstitial();
    bool isInterstitialReady() const;
    // Unless ads are off: posts "show_inter" and ad_inter_show, counts the
    // interstitial, stamps `timeShowInter` and shows it; without a ready
    // one it loads instead.
    void ShowInterstitial();

    void InitializeRewardedAds();
    void LoadRewardedAd();
    // Both return whether a video was shown; `nameEvent` is the placement's
    // analytics name, posted with ads_reward_show.
    bool ShowRewardedAd(const std::string& placement, const std::string& nameEvent);
    bool Show_Reward_Ads(const std::string& placement, const std::string& nameEvent);
    bool isRewardedVideoAvailable() const;

    // Creates the banner at the bottom centre, black behind it, unless ads
    // are off; it shows once ShowBanner is called.
    void InitializeBannerAds();
    void ShowBanner();
    void HideBanner();

    static bool isRemoveAds();

    // A full-screen ad is on screen. As on a phone, the game stands still
    // behind it (the screen manager holds the game time) and the back key
    // is the ad's; the game's own pause is left to its owners.
    static bool isFullScreenShowing();
    // The back key while a full-screen ad is on screen: closes the ad where
    // its close mark shows, nothing otherwise. False (the key is the game's)
    // when no full-screen ad is on screen.
    static bool BackKey();

  private:
    struct Settings {
        std::string sdkKey;
        std::string interstitial[2], rewarded[2], banner[2];  // Android, iOS
    };
    static std::optional<Settings> ReadSettings();
    const std::string& Unit(AdFormat format) const;
    void Listen(AdEvent event, AdFormat format, void (MaxManager::*handler)(const AdNotice&));
    void OnInitialized(const AdNotice&);
    void OnInterstitialLoaded(const AdNotice&);
    void OnInterstitialLoadFailed(const AdNotice& notice);
    void OnInterstitialDisplayFailed(const AdNotice& notice);
    void OnInterstitialHidden(const AdNotice&);
    void OnRewardedLoaded(const AdNotice&);
    void OnRewardedLoadFailed(const AdNotice& notice);
    void OnRewardedDisplayFailed(const AdNotice& notice);
    void OnRewardedDisplayed(const AdNotice&);
    void OnRewardedClicked(const AdNotice&);
    void OnRewardedHidden(const AdNotice&);
    void OnRewardReceived(const AdNotice&);

    std::optional<Settings> settings_;
    bool started_ = false;
};
