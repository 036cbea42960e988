#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"

// The advertising front that the game calls: it applies the game's rules
// (the ads-off flag `isRemoveAds`, the editor and desktop platforms, the
// 30-second pacing of interstitials), keeps the callbacks of the ad in
// progress and turns MaxManager's notifications into them.
//
// Rewarded videos (`OnCallShowVideo`): in the editor the reward and then the
// close callback run at once; without a ready video the failure callback
// runs at once; otherwise, the reward callback runs when the reward is
// earned, and the close callback (then `timeVideoAds` of GameManager := 0)
// when the video closes after it. A video closed early or failing to display
// runs no callback.
//
// One instance, shared as `me` from its creation; it survives scene loads
// and a later one destroys its object. Main thread only.
class IronsourceServices : public Component {
  public:
    static inline Ref<IronsourceServices> me;
    // Raised when a rewarded video closes, after the caller's close callback.
    static inline Signal<> rewardedVideoClosed;

    // App keys of the mediation account (8 lowercase hexadecimal digits),
    // from the "ads" settings; nothing reads them.
    std::string app_id, app_id_ios;
    bool isLoadedBanner = false;    // only BannerAdLoadedEvent sets it
    bool isEndVideoReward = false;  // the video in progress earned its reward
    std::function<void()> OnCallBackSuccessRewardedVideo;
    std::function<void()> OnCallBackSuccessCloseVideo;
    std::function<void()> OnCallBackFailedRewardVideo;
    std::function<void()> onCallBackShowInters;  // kept after it runs
    std::function<void()> OnCallBackFailedInter;
    std::function<void(bool)> onCallBackShowInterSuccess;  // kept, never run
    double totalSeconds = 0;  // since the last interstitial, at the latest check

    void Awake() override;
    void Start() override;

    // `placement_name` is not used; `nameEvent` is the placement's analytics name.
    void OnCallShowVideo(const std::string& placement_name, const std::string& nameEvent,
                         std::function<void()> callBackSuccessRewardVideo,
                         std::function<void()> callBackSuccessCloseVideo,
                         std::function<void()> OnCallBackError);
    // Not shown by rule (desktop Windows player, editor, ads off, under 30 s
    // since the last one): `callback_noShow` at once. None ready:
    // `callback_endFail`, a load, `callback_noShow`. Shown: on closing,
    // `callback_endFail` then `callback_endSuccess`.
    void OnCallShowInterstitialAdsPlace(const std::string& place_name,
                                        std::function<void(bool)> callback_show_success,
                                        std::function<void()> callback_endSuccess,
                                        std::function<void()> callback_noShow,
                                        std::function<void()> callback_endFail);
    void OnCallShowBannerPlaceName(const std::string& name);
    void OnCallHidenBanner();
    bool isLoadVideoSuccess() const;

    // Raised by MaxManager.
    void InterstitialAdLoadFailedEvent(int errorCode);
    void InterstitialAdShowFailedEvent();
    void InterstitialAdClosedEvent();
    void InterstitialAdShowSucceededEvent();  // nothing raises it
    void BannerAdLoadedEvent();               // nothing raises it
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdErrorEvent();

    // The interstitial pacing: seconds since the last one shown.
    static constexpr double kInterstitialGap = 30;

  private:
    bool isDuplicate_ = false;
};
