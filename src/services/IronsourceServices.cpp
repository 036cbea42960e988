/*
 * Stands between the game's ad requests and MaxManager: a request is checked against the rules,
 * its callbacks are stored in slots, and the ad is shown. MaxManager's later notifications find
 * those slots and run them. There is one set of slots per ad kind, so a new request that reaches
 * the show step replaces the callbacks of the one before. For rewarded videos, isEndVideoReward
 * and the close slot together decide which notifications still count.
 */
#include "services/IronsourceServices.h"

#include <chrono>
#include <exception>
#include <utility>

#include "persistence/DataLoader.h"
#include "persistence/SaturatingInt.h"
#include "persistence/SaveDate.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "services/MaxManager.h"
#include "services/ServiceSettings.h"

namespace {

bool AdsOff() {
    return MaxManager::isRemoveAds();
}

bool WindowsPlayer() {
    return Device::platform() == RuntimePlatform::WindowsPlayer;
}

// Runs a stored callback once: it is cleared first, so that a callback that
// stores a new one keeps it.
void RunOnce(std::function<void()>& slot) {
    std::function<void()> callback = std::move(slot);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
    slot = nullptr;
    if (callback) callback();
}

// Calling an empty std::function throws, so this test lets callers leave out callbacks they do not
// need.
void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void IronsourceServices::Awake() {
    // The front is `me` from its creation, so that the banner policy of the
    // same first frame finds it.
    if (me && me.get() != this) {
        // Start may still be reached after Destroy, and a duplicate must not start MaxManager a
        // second time.
        isDuplicate_ = true;
        Destroy(gameObject());
        return;
    }
    me = this;
    DontDestroyOnLoad(gameObject());
    const std::string without = "the app keys stay empty";
    const std::string hex = "0123456789abcdef";
    const std::string form = "8 lowercase hexadecimal digits";
    // Each key falls back on its own, so one bad field does not affect the other.
    app_id = ServiceSettings::Token("ads", "app_id", 8, hex, form, without).value_or("");
    app_id_ios = ServiceSettings::Token("ads", "app_id_ios", 8, hex, form, without).value_or("");
}

void IronsourceServices::Start() {
    if (isDuplicate_) return;
    if (MaxManager* max = MaxManager::Ins.get())
        max->OnStart();
    else
        Debug::LogError("IronsourceServices: no MaxManager in the scene; no ads this run");
}

void IronsourceServices::OnCallShowVideo(const std::string& placement_name,
                                         const std::string& nameEvent,
                                         std::function<void()> callBackSuccessRewardVideo,
                                         std::function<void()> callBackSuccessCloseVideo,
                                         std::function<void()> OnCallBackError) {
    if (Device::isEditor()) {
        Run(callBackSuccessRewardVideo);
        Run(callBackSuccessCloseVideo);
        return;
    }
    MaxManager* max = MaxManager::Ins.get();
    // Nothing is stored before this check, so a refused request leaves the slots as they were.
    if (!max || !max->isRewardedVideoAvailable()) {
        Run(OnCallBackError);
        return;
    }
    try {
        // The slots are filled before the show call, so that a notification raised during that
        // call already finds them.
        OnCallBackSuccessRewardedVideo = std::move(callBackSuccessRewardVideo);
        // Cleared for each video. If it is still false at closing, the closed event runs nothing,
        // and the stored callbacks stay until the next video replaces them.
        isEndVideoReward = false;
        // The wrapper makes this slot non-empty even when the caller passed no close callback. The
        // reward and closed events rely on that: a filled slot means that a video is in progress.
        OnCallBackSuccessCloseVideo = [close = std::move(callBackSuccessCloseVideo)] {
            Run(close);
            rewardedVideoClosed.Emit();
        };
        // Copied, not moved, because the catch block below still needs the caller's callback.
        OnCallBackFailedRewardVideo = OnCallBackError;
        max->Show_Reward_Ads(placement_name, nameEvent);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        Run(OnCallBackError);
    }
}

// Applies the platform rule, then the ads-off flag and the pacing, and only then looks for a ready
// ad. A refusal by rule requests no load.
void IronsourceServices::OnCallShowInterstitialAdsPlace(
    const std::string&, std::function<void(bool)> callback_show_success,
    std::function<void()> callback_endSuccess, std::function<void()> callback_noShow,
    std::function<void()> callback_endFail) {
    if (WindowsPlayer() || Device::isEditor()) {
        Run(callback_noShow);
        return;
    }
    std::optional<LocalDateTime> last;
    // A missing save leaves `last` empty and is treated like an unreadable date.
    if (DataLoader::gameSave) last = SaveDate::Parse(DataLoader::gameSave->timeShowInter);
    if (last) {
        totalSeconds = std::chrono::duration<double>(SaveDate::Now() - *last).count();
    } else {
        // An unreadable time counts as long ago, like a clock set back.
        Debug::LogWarning("timeShowInter is not a date; the interstitial is not held back");
        // Any negative value passes the pacing test below, so -1 lets the ad through.
        totalSeconds = -1;
    }
    // A negative gap (the clock was set back) allows one.
    if (AdsOff() || (totalSeconds >= 0 && totalSeconds < kInterstitialGap)) {
        Run(callback_noShow);
        return;
    }
    MaxManager* max = MaxManager::Ins.get();
    if (max && max->isInterstitialReady()) {
        max->ShowInterstitial();
        onCallBackShowInters = std::move(callback_endSuccess);
        OnCallBackFailedInter = std::move(callback_endFail);
        onCallBackShowInterSuccess = std::move(callback_show_success);
        return;
    }
    Run(callback_endFail);
    // Requested between the two callbacks, so that an ad may be ready for a later call; this one
    // does not wait for it.
    if (max) max->LoadInterstitial();
    Run(callback_noShow);
}

void IronsourceServices::OnCallShowBannerPlaceName(const std::string&) {
    if (WindowsPlayer() || AdsOff()) return;
    Debug::LogWarning("?????? IronsourceServices_OnCallShowBannerPlaceName");
    Debug::LogWarning("?????? IronsourceServices_OnCallShowBannerPlaceName_displayBanner");
    if (MaxManager* max = MaxManager::Ins.get()) max->ShowBanner();
}

// Checks no rule, so a banner already on screen can still be hidden after ads are turned off.
void IronsourceServices::OnCallHidenBanner() {
    if (MaxManager* max = MaxManager::Ins.get()) max->HideBanner();
}

bool IronsourceServices::isLoadVideoSuccess() const {
    MaxManager* max = MaxManager::Ins.get();
    return max && max->isRewardedVideoAvailable();
}

void IronsourceServices::InterstitialAdLoadFailedEvent(int errorCode) {
    MaxManager* max = MaxManager::Ins.get();
    if (max && errorCode != 520 && max->isInterstitialReady()) max->LoadInterstitial();
}

void IronsourceServices::InterstitialAdShowFailedEvent() {
    // The slot is emptied as it runs, so a repeated failure event does not call it again.
    RunOnce(OnCallBackFailedInter);
    if (MaxManager* max = MaxManager::Ins.get()) max->LoadInterstitial();
}

void IronsourceServices::InterstitialAdClosedEvent() {
    if (MaxManager* max = MaxManager::Ins.get()) max->LoadInterstitial();
    // A copy: the callback may replace the slot.
    std::function<void()> ended = onCallBackShowInters;
    Run(ended);
}

void IronsourceServices::InterstitialAdShowSucceededEvent() {}

void IronsourceServices::BannerAdLoadedEvent() {
    isLoadedBanner = true;
}

void IronsourceServices::RewardedVideoAdRewardedEvent() {
    // Set before the reward callback runs, because the closed event is ignored while this is
    // false.
    isEndVideoReward = true;
    if (!OnCallBackSuccessCloseVideo) return;
    // Counted before the reward callback, which therefore sees the new amountInter. Without a save
    // the count is skipped and the reward still runs.
    if (GameSave* save = DataLoader::gameSave.get()) SaturatingInt::Increment(save->amountInter);
    RunOnce(OnCallBackSuccessRewardedVideo);
}

void IronsourceServices::RewardedVideoAdEndedEvent() {
    Debug::Log("=================================RewardedVideoAdEndedEvent");
    // A video that played to its end also lets the closed event run the close callback.
    isEndVideoReward = true;
}

void IronsourceServices::RewardedVideoAdClosedEvent() {
    if (!isEndVideoReward || !OnCallBackSuccessCloseVideo) return;
    // Closing and failing exclude each other: whichever is handled first empties the other's slot,
    // so a late error event finds nothing to run.
    OnCallBackFailedRewardVideo = nullptr;
    RunOnce(OnCallBackSuccessCloseVideo);
}

void IronsourceServices::RewardedVideoAdErrorEvent() {
    if (!isEndVideoReward || !OnCallBackFailedRewardVideo) return;
    // The counterpart of the closed event. With the close slot empty, a later reward or closed
    // event returns without running a callback.
    OnCallBackSuccessCloseVideo = nullptr;
    RunOnce(OnCallBackFailedRewardVideo);
}
