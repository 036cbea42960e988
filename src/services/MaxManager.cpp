/*
 * Takes the ad service from start-up to closed ad. `Awake` fixes the platform and reads the
 * settings, `OnStart` subscribes to the initialised notice and starts the service, and that notice
 * sets up interstitials, rewarded videos and the banner. From then on, notices of the service
 * arrive through `Listen` at the private handlers, which log them, request new rewarded loads or
 * pass them to the `IronsourceServices` instance. Ad unit ids come from `Unit`, and
 * `recieveReward` carries the outcome of a video from the reward notice to the close notice.
 */
#include "services/MaxManager.h"

#include <exception>

#include "persistence/DataLoader.h"
#include "persistence/SaturatingInt.h"
#include "persistence/SaveDate.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/services/AttributionService.h"
#include "services/AdOverlay.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/ServiceSettings.h"

namespace {

constexpr double kRewardedRetrySeconds = 5;

// Null while no instance is registered, so each handler tests the result before it forwards a
// notice.
IronsourceServices* Front() {
    return IronsourceServices::me.get();
}

// One retry per failed load. If that load fails too, `OnRewardedLoadFailed` starts another wait,
// so the requests go on five seconds after each failure until one succeeds.
Sequence RetryLoadRewarded(MaxManager* manager) {
    co_await WaitRealtime(static_cast<float>(kRewardedRetrySeconds));
    manager->LoadRewardedAd();
}

}  // namespace

void MaxManager::Awake() {
    // A duplicate returns before it reads settings or adds an overlay, so one overlay exists for
    // the surviving instance. The second half of the test lets the registered instance itself
    // pass.
    if (Ins && Ins.get() != this) {
        Destroy(gameObject());
        return;
    }
    Ins = this;
    DontDestroyOnLoad(gameObject());
    isIOS = Device::platform() == RuntimePlatform::IPhonePlayer;
    settings_ = ReadSettings();
    gameObject()->AddComponent<AdOverlay>();
}

// All or nothing: the first missing or malformed value gives up the whole set, and without a set
// `OnStart` never starts the service. `Token` has logged the reason by then, ending in the text of
// `without`.
std::optional<MaxManager::Settings> MaxManager::ReadSettings() {
    const std::string without = "no ads are shown";
    const std::string hex = "0123456789abcdef";
    const std::string hexForm = "16 lowercase hexadecimal digits";
    Settings s;
    auto key = ServiceSettings::Token(
        "ads", "sdkKey", 86, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_",
        "86 letters, digits, '-' or '_'", without);
    if (!key) return std::nullopt;
    s.sdkKey = *key;
    const char* platforms[2] = {"android", "ios"};
    // The index into `platforms` is also the index into the id arrays, 0 for Android and 1 for
    // iOS, and `Unit` picks with the same numbers. The order must stay the same in both places.
    for (int p = 0; p < 2; ++p) {
        const std::pair<const char*, std::string*> units[] = {{"Interstitial", &s.interstitial[p]},
                                                              {"Rewarded", &s.rewarded[p]},
                                                              {"Banner", &s.banner[p]}};
        for (auto [kind, field] : units) {
            // The setting's name is platform plus kind: p = 1 with "Banner" reads "iosBanner" into
            // `s.banner[1]`.
            auto id = ServiceSettings::Token("ads", std::string(platforms[p]) + kind, 16, hex,
                                             hexForm, without);
            if (!id) return std::nullopt;
            *field = *id;
        }
    }
    return s;
}

const std::string& MaxManager::Unit(AdFormat format) const {
    // Static because the method returns a reference, which must outlive the call. Callers get this
    // empty id when there are no settings.
    static const std::string none;
    if (!settings_) return none;
    int p = isIOS ? 1 : 0;
    switch (format) {
        case AdFormat::Interstitial:
            return settings_->interstitial[p];
        case AdFormat::Rewarded:
            return settings_->rewarded[p];
        case AdFormat::Banner:
            return settings_->banner[p];
    }
    return none;
}

// With no save loaded the answer is false, so ads count as on.
bool MaxManager::isRemoveAds() {
    return DataLoader::gameSave && DataLoader::gameSave->isRemoveAds;
}

// Binds a member function to a service notice. The manager is looked up again at each notice, and
// the notice is dropped when the reference yields null.
void MaxManager::Listen(AdEvent event, AdFormat format,
                        void (MaxManager::*handler)(const AdNotice&)) {
    Ref<MaxManager> self(this);
    AdNetwork::Subscribe(event, format, [self, handler](const AdNotice& notice) {
        if (MaxManager* m = self.get()) (m->*handler)(notice);
    });
}

void MaxManager::OnStart() {
    // `started_` keeps a second call from subscribing `OnInitialized` again, which would set up
    // each ad kind twice.
    if (!settings_ || started_) return;
    started_ = true;
    // Subscribed before `Initialize`, so the notice cannot come before its handler. The key is
    // likewise set first.
    Listen(AdEvent::Initialized, AdFormat::Interstitial, &MaxManager::OnInitialized);
    AdNetwork::SetSdkKey(settings_->sdkKey);
    AdNetwork::Initialize();
}

void MaxManager::OnInitialized(const AdNotice&) {
    // Ads off at this moment means no ads set up until the next start.
    if (isRemoveAds()) return;
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// The handlers are registered before the first load, so its result finds them in place. Nothing
// here guards against a second call; `OnInitialized` is the caller that keeps it to one.
void MaxManager::InitializeInterstitialAds() {
    const AdFormat f = AdFormat::Interstitial;
    Listen(AdEvent::Loaded, f, &MaxManager::OnInterstitialLoaded);
    Listen(AdEvent::LoadFailed, f, &MaxManager::OnInterstitialLoadFailed);
    Listen(AdEvent::DisplayFailed, f, &MaxManager::OnInterstitialDisplayFailed);
    Listen(AdEvent::Hidden, f, &MaxManager::OnInterstitialHidden);
    LoadInterstitial();
}

void MaxManager::LoadInterstitial() {
    if (isRemoveAds() || Device::reachability() == NetworkReachability::NotReachable) return;
    AdNetwork::Load(AdFormat::Interstitial, Unit(AdFormat::Interstitial));
}

bool MaxManager::isInterstitialReady() const {
    return AdNetwork::IsReady(AdFormat::Interstitial, Unit(AdFormat::Interstitial));
}

// A call without a ready interstitial shows nothing, posts nothing and counts nothing. It only
// requests a load, so that a later call can find one ready.
void MaxManager::ShowInterstitial() {
    if (isRemoveAds()) return;
    if (!isInterstitialReady()) {
        LoadInterstitial();
        return;
    }
    // The analytics, the counters and the show share one guard: an exception from an earlier step
    // is logged and the ad is not shown.
    try {
        AttributionService::SendEvent("show_inter", {});
        if (FireBaseManager* fb = FireBaseManager::me.get()) fb->post_event_ad_inters_show();
        // The count and the time are written before the show is requested, and a missing save
        // skips them without holding back the ad.
        if (GameSave* save = DataLoader::gameSave.get()) {
            SaturatingInt::Increment(save->amountInter);
            save->timeShowInter = SaveDate::NowText();
        }
        AdNetwork::Show(AdFormat::Interstitial, Unit(AdFormat::Interstitial));
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

void MaxManager::OnInterstitialLoaded(const AdNotice&) {
    Debug::Log("Interstitial loaded");
}

// Unlike a rewarded video, a failed interstitial is not retried here. The failure goes to the
// front with its error code, and the next `ShowInterstitial` requests a load if none is ready.
void MaxManager::OnInterstitialLoadFailed(const AdNotice& notice) {
    if (IronsourceServices* front = Front()) front->InterstitialAdLoadFailedEvent(notice.errorCode);
}

void MaxManager::OnInterstitialDisplayFailed(const AdNotice& notice) {
    Debug::Log("Interstitial failed to display with error code: " +
               std::to_string(notice.errorCode));
}

void MaxManager::OnInterstitialHidden(const AdNotice&) {
    Debug::Log("Interstitial dismissed");
    if (IronsourceServices* front = Front()) {
        front->InterstitialAdShowFailedEvent();
        front->InterstitialAdClosedEvent();
    }
}

void MaxManager::InitializeRewardedAds() {
    const AdFormat f = AdFormat::Rewarded;
    Listen(AdEvent::Loaded, f, &MaxManager::OnRewardedLoaded);
    Listen(AdEvent::LoadFailed, f, &MaxManager::OnRewardedLoadFailed);
    Listen(AdEvent::DisplayFailed, f, &MaxManager::OnRewardedDisplayFailed);
    Listen(AdEvent::Displayed, f, &MaxManager::OnRewardedDisplayed);
    Listen(AdEvent::Clicked, f, &MaxManager::OnRewardedClicked);
    Listen(AdEvent::Hidden, f, &MaxManager::OnRewardedHidden);
    Listen(AdEvent::RewardReceived, f, &MaxManager::OnRewardReceived);
    LoadRewardedAd();
}

// Has no check of `isRemoveAds`: removing ads keeps rewarded videos from being set up at
// initialisation, but does not stop later loads once they are.
void MaxManager::LoadRewardedAd() {
    AdNetwork::Load(AdFormat::Rewarded, Unit(AdFormat::Rewarded));
}

bool MaxManager::isRewardedVideoAvailable() const {
    return AdNetwork::IsReady(AdFormat::Rewarded, Unit(AdFormat::Rewarded));
}

bool MaxManager::Show_Reward_Ads(const std::string& placement, const std::string& nameEvent) {
    // Cleared before each video, so that a reward earned in the previous one cannot count for this
    // one. `ShowRewardedAd` does not clear it, so the reset depends on coming through here.
    recieveReward = false;
    try {
        return ShowRewardedAd(placement, nameEvent);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        return false;
    }
}

// Returns false before any event is posted when no video is ready, so analytics see only requested
// shows. True means that the show was requested; the outcome arrives later through the notices.
bool MaxManager::ShowRewardedAd(const std::string& placement, const std::string& nameEvent) {
    if (!isRewardedVideoAvailable()) return false;
    AttributionService::SendEvent("show_rewarded", {});
    if (FireBaseManager* fb = FireBaseManager::me.get()) fb->post_event_ads_reward_show(nameEvent);
    AdNetwork::Show(AdFormat::Rewarded, Unit(AdFormat::Rewarded), placement);
    return true;
}

void MaxManager::OnRewardedLoaded(const AdNotice&) {
    Debug::Log("Rewarded ad loaded");
}

void MaxManager::OnRewardedLoadFailed(const AdNotice& notice) {
    Debug::Log("Rewarded ad failed to load with error code: " + std::to_string(notice.errorCode));
    StartSequence(RetryLoadRewarded(this));
}

// The failed video is replaced by a new load at once, without the wait that follows a failed load.
void MaxManager::OnRewardedDisplayFailed(const AdNotice& notice) {
    Debug::Log("Rewarded ad failed to display with error code: " +
               std::to_string(notice.errorCode));
    LoadRewardedAd();
}

void MaxManager::OnRewardedDisplayed(const AdNotice&) {
    Debug::Log("Rewarded ad displayed");
}

void MaxManager::OnRewardedClicked(const AdNotice&) {
    Debug::Log("Rewarded ad clicked");
}

// Sets the flag that `OnRewardedHidden` reads, so the reward has to be announced before the ad
// closes for the close to count as a success.
void MaxManager::OnRewardReceived(const AdNotice&) {
    Debug::Log("Rewarded ad received reward");
    recieveReward = true;
    if (IronsourceServices* front = Front()) {
        front->RewardedVideoAdRewardedEvent();
        front->RewardedVideoAdEndedEvent();
    }
}

void MaxManager::OnRewardedHidden(const AdNotice&) {
    Debug::Log("Rewarded ad dismissed");
    // Requested before the front is looked up, so the next video loads even when there is no front
    // to tell.
    LoadRewardedAd();
    IronsourceServices* front = Front();
    if (!front) return;
    // A video closed with its reward ends as closed; one dismissed early ends as an error.
    if (recieveReward)
        front->RewardedVideoAdClosedEvent();
    else
        front->RewardedVideoAdErrorEvent();
}

void MaxManager::InitializeBannerAds() {
    // Repeats the check of `OnInitialized` because this method is public and can be called by
    // itself.
    if (isRemoveAds()) return;
    AdNetwork::CreateBanner(Unit(AdFormat::Banner));
    AdNetwork::SetBannerBackgroundColor(Unit(AdFormat::Banner), Color::black());
}

void MaxManager::ShowBanner() {
    if (isRemoveAds()) return;
    AdNetwork::ShowBanner(Unit(AdFormat::Banner));
    isBannerShowing = true;
}

// Does not ask `isRemoveAds`, unlike `ShowBanner`, so a banner already on screen can still be
// taken down after ads are turned off.
void MaxManager::HideBanner() {
    AdNetwork::HideBanner(Unit(AdFormat::Banner));
    isBannerShowing = false;
}

bool MaxManager::isFullScreenShowing() {
    return AdNetwork::fullScreen().has_value();
}

// The key counts as used whenever a full-screen ad is up, even if `ViewerClose` leaves the ad
// open, so the game does not act on it as well.
bool MaxManager::BackKey() {
    if (!isFullScreenShowing()) return false;
    AdNetwork::ViewerClose();
    return true;
}
