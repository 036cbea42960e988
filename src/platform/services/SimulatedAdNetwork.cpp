/*
 * Plays an ad network on its own clock, which AfterUpdate advances by unscaled frame time. Delayed
 * work and notices to listeners are queued through After and run from AfterUpdate, so no listener
 * is called inside the call that raised its event. Load takes a unit from Idle through Loading to
 * Ready, or back to Idle on failure, and Show returns it to Idle. One full-screen ad at a time is
 * held in showing_; with a viewer it stays until ViewerClose, without one Show ends it at once.
 */
#include "platform/services/SimulatedAdNetwork.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

SimulatedAdNetwork* SimulatedAdNetwork::Current(bool create) {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    auto* network = engine.GetSystem<SimulatedAdNetwork>();
    if (!network && create) network = engine.AddSystem(std::make_unique<SimulatedAdNetwork>());
    return network;
}

void SimulatedAdNetwork::AfterUpdate() {
    now_ += Engine::Current().time().unscaledDeltaTime;
    // Comes before the due work is picked, so the reward notice goes out in this same frame. The
    // rewarded flag keeps it to one reward per showing.
    if (showing_ && showing_->format == AdFormat::Rewarded && !showing_->rewarded &&
        now_ - showing_->since >= AdNetwork::kRewardedSeconds)
        Finish(true);
    // Work that comes due while this runs (a listener loads again) waits for
    // a later frame, however short its delay.
    std::vector<std::function<void()>> ready;
    // Due work runs in the order it was queued, not by due time: at 5.0, entries due at 4.9 and
    // 4.2 run in that order if queued so. It leaves due_ before any of it runs, since it may call
    // After and change due_.
    auto split = std::stable_partition(due_.begin(), due_.end(),
                                       [this](const auto& d) { return d.first > now_; });
    for (auto it = split; it != due_.end(); ++it) ready.push_back(std::move(it->second));
    due_.erase(split, due_.end());
    for (auto& work : ready) work();
}

void SimulatedAdNetwork::After(double seconds, std::function<void()> work) {
    due_.emplace_back(now_ + seconds, std::move(work));
}

void SimulatedAdNetwork::Subscribe(AdEvent event, AdFormat format, AdListener listener) {
    listeners_.push_back({{event, format}, std::move(listener)});
}

// The zero delay means the next AfterUpdate delivers the notice, and notices raised in a row keep
// their order.
void SimulatedAdNetwork::Raise(AdEvent event, AdFormat format, const std::string& unit, int code) {
    AdNotice notice{event, format, unit, code, "", 0};
    if (event == AdEvent::RewardReceived) {
        notice.rewardLabel = "reward";
        notice.rewardAmount = 1;
    }
    After(0, [this, notice] {
        // A copy: a listener may subscribe another.
        auto listeners = listeners_;
        // Initialized reaches its listeners whatever format they subscribed with; other events
        // must match the format too.
        for (auto& [key, listener] : listeners)
            if (key.first == notice.event &&
                (notice.event == AdEvent::Initialized || key.second == notice.format))
                listener(notice);
    });
}

void SimulatedAdNetwork::Initialize() {
    if (initializing_ || initialized_) return;
    if (sdkKey_.empty()) {
        // Neither flag is set on this path, so a later call tries again.
        Debug::LogError("ad network: initialised without an SDK key; no ads this run");
        return;
    }
    initializing_ = true;
    After(AdNetwork::behaviour().initSeconds, [this] {
        initialized_ = true;
        Raise(AdEvent::Initialized, AdFormat::Interstitial, "");
        // Load refuses banners created before initialisation, so they are requested now. Their
        // units already exist, so Load adds none to units_ during the loop.
        for (auto& [key, unit] : units_)
            if (key.first == AdFormat::Banner && unit.created) Load(AdFormat::Banner, key.second);
    });
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& unitId) {
    if (!initialized_ || unitId.empty()) return;
    // Also counts requests that are then ignored because the unit is loading or ready.
    ++loadRequests_[int(format)];
    Unit& unit = units_[{format, unitId}];
    if (unit.fill != Fill::Idle) return;
    unit.fill = Fill::Loading;
    const AdNetworkBehaviour& b = AdNetwork::behaviour();
    // Code 0 means filled. The outcome is fixed now, not when the delay ends. With a fill rate of
    // 0.3, a draw of 0.2 fills and 0.7 does not; a rate of 1 or more needs no draw.
    int code = b.fill == AdFill::Fail                         ? b.failCode
               : b.fill == AdFill::Empty                      ? AdNetwork::kNoFill
               : b.fillRate >= 1 || rng_.value() < b.fillRate ? 0
                                                              : AdNetwork::kNoFill;
    After(b.loadSeconds, [this, format, unitId, code] {
        Unit& u = units_[{format, unitId}];
        u.fill = code == 0 ? Fill::Ready : Fill::Idle;
        Raise(code == 0 ? AdEvent::Loaded : AdEvent::LoadFailed, format, unitId, code);
        // Only banners ask again by themselves; other formats stay Idle until the next Load.
        if (code != 0 && format == AdFormat::Banner)
            After(AdNetwork::kBannerRetrySeconds,
                  [this, unitId] { Load(AdFormat::Banner, unitId); });
    });
}

bool SimulatedAdNetwork::IsReady(AdFormat format, const std::string& unitId) const {
    auto it = units_.find({format, unitId});
    return it != units_.end() && it->second.fill == Fill::Ready;
}

void SimulatedAdNetwork::Show(AdFormat format, const std::string& unitId) {
    if (format == AdFormat::Banner) return;
    if (!IsReady(format, unitId) || showing_) {
        // A busy screen is reported in preference to a unit that is not ready.
        Raise(AdEvent::DisplayFailed, format, unitId,
              showing_ ? AdNetwork::kScreenBusy : AdNetwork::kNotReady);
        return;
    }
    units_[{format, unitId}].fill = Fill::Idle;  // an ad is shown once
    showing_ = Showing{format, unitId, now_};
    // Queued before Finish, so that without a viewer listeners still get Displayed, then
    // RewardReceived for a rewarded ad, then Hidden.
    Raise(AdEvent::Displayed, format, unitId);
    if (!viewer_) Finish(format == AdFormat::Rewarded);
}

void SimulatedAdNetwork::Finish(bool reward) {
    if (reward) {
        showing_->rewarded = true;
        Raise(AdEvent::RewardReceived, showing_->format, showing_->unit);
    }
    if (!viewer_) Hide();
}

void SimulatedAdNetwork::Hide() {
    // Must precede the reset, because the notice takes its format and unit from showing_.
    Raise(AdEvent::Hidden, showing_->format, showing_->unit);
    showing_.reset();
}

void SimulatedAdNetwork::CreateBanner(const std::string& unitId) {
    if (unitId.empty()) return;
    Unit& unit = units_[{AdFormat::Banner, unitId}];
    if (unit.created) return;
    // Set before Load, so that Initialize finds the banner if Load refuses it now.
    unit.created = true;
    Load(AdFormat::Banner, unitId);
}

void SimulatedAdNetwork::SetBannerBackgroundColor(const std::string& unitId, Color color) {
    // May come before CreateBanner: the unit is then made here, but visibleBanner skips it until
    // it is created.
    if (!unitId.empty()) units_[{AdFormat::Banner, unitId}].background = color;
}

void SimulatedAdNetwork::SetBannerShown(const std::string& unitId, bool shown) {
    if (!unitId.empty()) units_[{AdFormat::Banner, unitId}].shown = shown;
}

std::optional<AdScreen> SimulatedAdNetwork::fullScreen() const {
    if (!showing_) return std::nullopt;
    AdScreen screen;
    screen.format = showing_->format;
    screen.secondsShown = now_ - showing_->since;
    screen.rewardEarned = showing_->rewarded;
    if (showing_->format == AdFormat::Rewarded) {
        screen.secondsLeft = std::max(0.0, AdNetwork::kRewardedSeconds - screen.secondsShown);
        if (showing_->rewarded) screen.secondsLeft = 0;
        // A rewarded ad can be closed before its reward is earned; closing it then raises Hidden
        // without RewardReceived.
        screen.closable = true;
    } else {
        screen.closable = screen.secondsShown >= AdNetwork::kInterstitialCloseAfter;
    }
    return screen;
}

// Show ignores banners, so a loaded one stays Ready and visible until hidden. If several qualify,
// the first in units_ gives the colour.
std::optional<Color> SimulatedAdNetwork::visibleBanner() const {
    for (const auto& [key, unit] : units_)
        if (key.first == AdFormat::Banner && unit.created && unit.shown && unit.fill == Fill::Ready)
            return unit.background;
    return std::nullopt;
}

void SimulatedAdNetwork::ViewerClose() {
    if (auto screen = fullScreen(); screen && screen->closable) Hide();
}

void SimulatedAdNetwork::ViewerClick() {
    if (showing_) Raise(AdEvent::Clicked, showing_->format, showing_->unit);
}
