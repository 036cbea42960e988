/*
 * Turns typed game calls into analytics events and user properties, and runs the remote
 * configuration fetch. The first instance to wake claims `me` and registers itself with
 * DataLoader; its fetch starts at the end of its first frame, and the completion sets the two
 * result flags. Named operations build a parameter list and go through Post, which drops the event
 * when Gated is true; the free-form operations and the user properties apply the same gate.
 * OnDestroy unregisters the instance and cancels its fetch.
 */
#include "services/FireBaseManager.h"

#include <chrono>
#include <optional>
#include <stdexcept>

#include "persistence/DataLoader.h"
#include "persistence/SaveDate.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/RemoteConfigService.h"
#include "services/ServiceSettings.h"

#ifdef NDEBUG
// NDEBUG is the macro that also disables assert, so a build with asserts on starts out gated.
bool FireBaseManager::isDebugBuild = false;
#else
bool FireBaseManager::isDebugBuild = true;
#endif
Ref<FireBaseManager> FireBaseManager::me;

namespace {

using P = FireBaseParams;
using E = FireBaseEvent;

// T is deduced from the argument, so numbers and texts share this helper and the
// AnalyticsParameter constructor picks the kind. The name comes from the enum, which keeps
// spelled-out parameter names out of the operations below.
template <class T>
AnalyticsParameter Param(FireBaseParams name, T value) {
    return AnalyticsParameter(ToString(name), value);
}

}  // namespace

void FireBaseManager::Awake() {
    // A later instance returns before the registration below, so DataLoader keeps posting through
    // the first one.
    if (me && me.get() != this) {
        Destroy(gameObject());
        return;
    }
    me = this;
    DontDestroyOnLoad(gameObject());
    DataLoader::SetAnalytics(this);
}

void FireBaseManager::Start() {
    // A duplicate can still reach Start before its object is gone; this test keeps it from
    // starting a second fetch.
    if (me.get() == this) StartSequence(FetchAfterFirstFrame());
}

void FireBaseManager::OnDestroy() {
    // A duplicate is destroyed too, and it must not unregister the instance that DataLoader is
    // using. Its own request id is still 0, as it never fetched.
    if (DataLoader::analytics() == this) DataLoader::SetAnalytics(nullptr);
    // The completion holds this object; once cancelled it cannot run.
    RemoteConfigService::Cancel(fetchRequest_);
}

Sequence FireBaseManager::FetchAfterFirstFrame() {
    co_await EndOfFrame();
    fetch();
}

std::string FireBaseManager::RemoteConfigKey(const std::string& appVersion) {
    std::string key = "android_asset_bundles_config_";
    // Only dots are dropped; other characters stay, so "2.0.1b" ends the key with 201b.
    for (char c : appVersion)
        if (c != '.') key += c;
    return key;
}

void FireBaseManager::fetch() {
    // At most one request of this object is open. The id is cleared at once, so that an early
    // return or an exception below does not leave the cancelled id behind for OnDestroy or the
    // next fetch.
    RemoteConfigService::Cancel(fetchRequest_);
    fetchRequest_ = 0;
    try {
        std::optional<std::string> url =
            ServiceSettings::Url("remoteConfig", "url", "file:// http:// https://",
                                 "the remote configuration is not fetched");
        if (!url) return;
        std::string key = RemoteConfigKey(Device::appVersion());
        // The completion can run after this method has returned, so it takes its own copy of the
        // key. It also holds `this`, which is why the returned id must be kept for cancelling.
        fetchRequest_ = RemoteConfigService::Fetch(*url, [this, key](bool fetched) {
            if (fetched) {
                // Activation comes before the read of the key in RefrectProperties.
                RemoteConfigService::Activate();
                RefrectProperties(key);
            } else {
                Debug::LogWarning("fetchTask Firebase Fail");
            }
            // Set after success and failure alike, so a poller stops waiting in both cases. It
            // also covers a RefrectProperties call that caught an error and set neither flag
            // itself.
            is_result_fetch_result = true;
        });
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

void FireBaseManager::RefrectProperties(const std::string& key) {
    try {
        // The value is dropped, but the call still matters: if it throws, both assignments below
        // are skipped and is_fetch_with_firebase keeps its former value.
        RemoteConfigService::GetValue(key);  // no value of it is in use
        is_result_fetch_result = true;
        is_fetch_with_firebase = true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("xxxxxxxxxxxxxxxxxxx: ") + e.what());
    }
}

// Evaluated anew at each post, so a test that changes isDebugBuild affects the next event at once.
// Either condition alone is enough to hold events back: a release build running in the editor
// posts nothing.
bool FireBaseManager::Gated() {
    return isDebugBuild || Device::isEditor();
}

void FireBaseManager::Post(FireBaseEvent event) {
    if (!Gated()) AnalyticsService::LogEvent(ToString(event));
}

void FireBaseManager::Post(FireBaseEvent event, const std::vector<AnalyticsParameter>& parameters) {
    if (!Gated()) AnalyticsService::LogEvent(ToString(event), parameters);
}

void FireBaseManager::post_event_start_session(int32_t play_time, int32_t material,
                                               const std::string& weapon, int32_t skin) {
    // The skin is a number here and in end_session and skin_weapon_unlock, while skin_char_unlock
    // sends a text under the same parameter name.
    Post(E::start_session, {Param(P::play_time, play_time), Param(P::material, material),
                            Param(P::weapon, weapon), Param(P::skin, skin)});
}

void FireBaseManager::post_event_end_session(int32_t play_time, int32_t material,
                                             const std::string& weapon, int32_t skin,
                                             int32_t rank_user, int32_t gold,
                                             int32_t play_time_session) {
    Post(E::end_session,
         {Param(P::play_time, play_time), Param(P::material, material), Param(P::weapon, weapon),
          Param(P::skin, skin), Param(P::rank_user, rank_user), Param(P::gold, gold),
          Param(P::play_time_session, play_time_session)});
}

void FireBaseManager::post_event_level_start(const std::string& mode) {
    Post(E::level_start, {Param(P::mode, mode)});
}

void FireBaseManager::post_event_level_end(int32_t play_time, const std::string& mode,
                                           const std::string& weapon, int32_t top,
                                           int32_t amount_kill, int32_t rank_user) {
    Post(E::level_end,
         {Param(P::play_time, play_time), Param(P::mode, mode), Param(P::weapon, weapon),
          Param(P::top, top), Param(P::amount_kill, amount_kill), Param(P::rank_user, rank_user)});
}

void FireBaseManager::post_event_play_zombie_end(const std::string& result, int32_t revive,
                                                 int32_t day, const std::string& weapon,
                                                 const std::string& ability) {
    Post(E::play_zombie_end,
         {Param(P::result, result), Param(P::revive, revive), Param(P::day, day),
          Param(P::weapon, weapon), Param(P::ability, ability)});
}

void FireBaseManager::post_event_play_survival_end(int32_t result, int32_t revive,
                                                   int32_t amount_kill, const std::string& weapon,
                                                   int32_t map) {
    // The result is a whole number here, unlike the "win" or "lose" text that play_zombie_end
    // sends under the same parameter name.
    Post(E::play_survival_end,
         {Param(P::result, result), Param(P::revive, revive), Param(P::amount_kill, amount_kill),
          Param(P::weapon, weapon), Param(P::map, map)});
}

void FireBaseManager::post_event_unlock_zombie_city_by_ads() {
    Post(E::unlock_zombie_city_by_ads);
}
void FireBaseManager::post_event_play_survival_unlock_map2() {
    Post(E::play_survival_unlock_map2);
}
void FireBaseManager::post_event_play_survival_unlock_map3() {
    Post(E::play_survival_unlock_map3);
}

void FireBaseManager::post_event_zombie_upgrade(const std::string& ability, int32_t level) {
    // No other named operation here posts this event, so one that carries ability and level stands
    // for an upgrade and not for a finished battle.
    Post(E::play_battle_end, {Param(P::ability, ability), Param(P::level, level)});
}

void FireBaseManager::post_event_eco_gold_earned(int32_t amount, const std::string& source) {
    Post(E::eco_gold_earned, {Param(P::amount, amount), Param(P::source, source)});
}

void FireBaseManager::post_event_eco_gold_spent(int32_t amount, const std::string& spent_for) {
    Post(E::eco_gold_spent, {Param(P::amount, amount), Param(P::spent_for, spent_for)});
}

void FireBaseManager::post_event_weapon_purchase(const std::string& weapon) {
    Post(E::weapon_purchase, {Param(P::weapon, weapon)});
}

void FireBaseManager::post_event_weapon_unlock(const std::string& weapon, const std::string& type) {
    // In the unlock events `type` says how the item was obtained; the ads_reward events below use
    // the same parameter for the placement name.
    Post(E::weapon_unlock, {Param(P::weapon, weapon), Param(P::type, type)});
}

void FireBaseManager::post_event_skin_weapon_unlock(const std::string& weapon, int32_t skin) {
    Post(E::skin_weapon_unlock, {Param(P::weapon, weapon), Param(P::skin, skin)});
}

void FireBaseManager::post_event_skin_char_unlock(const std::string& skin,
                                                  const std::string& type) {
    Post(E::skin_char_unlock, {Param(P::skin, skin), Param(P::type, type)});
}

void FireBaseManager::post_event_ad_inters_trigger() {
    // The event is ad_inter_trigger, without the "s" of the method name; the show and fail
    // operations differ from their events in the same way.
    Post(E::ad_inter_trigger);
}
void FireBaseManager::post_event_ad_inters_show() {
    Post(E::ad_inter_show);
}
void FireBaseManager::post_event_ad_inter_complete() {
    Post(E::ad_inter_complete);
}
void FireBaseManager::post_event_ad_inters_fail() {
    Post(E::ad_inter_fail);
}

void FireBaseManager::post_event_ads_reward_offer(const std::string& type) {
    Post(E::ads_reward_offer, {Param(P::type, type)});
}
void FireBaseManager::post_event_ads_reward_click(const std::string& type) {
    Post(E::ads_reward_click, {Param(P::type, type)});
}
void FireBaseManager::post_event_ads_reward_show(const std::string& type) {
    Post(E::ads_reward_show, {Param(P::type, type)});
}
void FireBaseManager::post_event_ads_reward_complete(const std::string& type) {
    Post(E::ads_reward_complete, {Param(P::type, type)});
}
void FireBaseManager::post_event_ads_reward_fail(const std::string& type) {
    Post(E::ads_reward_fail, {Param(P::type, type)});
}

void FireBaseManager::post_event_show_skin_offer() {
    Post(E::show_skin_offer);
}
void FireBaseManager::post_event_show_skin_offer_click_ads() {
    Post(E::show_skin_offer_click_ads);
}
void FireBaseManager::post_event_show_skin_offer_click_gold() {
    Post(E::show_skin_offer_click_gold);
}
void FireBaseManager::post_event_show_skin_weapon_offer() {
    Post(E::show_skin_weapon_offer);
}
void FireBaseManager::post_event_show_skin_weapon_offer_click() {
    Post(E::show_skin_weapon_offer_click);
}
void FireBaseManager::post_event_show_survival_revive() {
    Post(E::show_survival_revive);
}
void FireBaseManager::post_event_show_survival_revive_click_ads() {
    Post(E::show_survival_revive_click_ads);
}
void FireBaseManager::post_event_show_survival_revive_click_gold() {
    Post(E::show_survival_revive_click_gold);
}
void FireBaseManager::post_event_show_zombie_revive() {
    Post(E::show_zombie_revive);
}
void FireBaseManager::post_event_show_zombie_revive_click_ads() {
    Post(E::show_zombie_revive_click_ads);
}
void FireBaseManager::post_event_show_zombie_revive_click_gold() {
    Post(E::show_zombie_revive_click_gold);
}
void FireBaseManager::post_event_show_earning_offer() {
    Post(E::show_earning_offer);
}
void FireBaseManager::post_event_show_earning_offer_click() {
    Post(E::show_earning_offer_click);
}
void FireBaseManager::post_event_show_x3_survival() {
    Post(E::show_x3_survival);
}
void FireBaseManager::post_event_show_x3_survival_click() {
    Post(E::show_x3_survival_click);
}
void FireBaseManager::post_event_show_x3_battle() {
    Post(E::show_x3_battle);
}
void FireBaseManager::post_event_show_x3_battle_click() {
    Post(E::show_x3_battle_click);
}
void FireBaseManager::post_event_show_x3_zombie() {
    Post(E::show_x3_zombie);
}
void FireBaseManager::post_event_show_x3_zombie_click() {
    Post(E::show_x3_zombie_click);
}
void FireBaseManager::post_event_show_avatar_ads_click() {
    Post(E::show_avatar_ads_click);
}
void FireBaseManager::post_event_show_ability_offer() {
    Post(E::show_ability_offer);
}
void FireBaseManager::post_event_show_ability_offer_click() {
    Post(E::show_ability_offer_click);
}
void FireBaseManager::post_event_show_ability_offer_change() {
    Post(E::show_ability_offer_change);
}

void FireBaseManager::post_event_check_point(int32_t n, int32_t time) {
    // The range test must come before the cast below, which would otherwise turn an out-of-range n
    // into an unrelated event.
    if (n < 1 || n > 15) return;
    // Relies on the fifteen check_point values standing next to each other in FireBaseEvent, in
    // rising order: n = 1 adds 0 and gives check_point_01, n = 15 adds 14 and gives
    // check_point_15. Inserting a value between them would shift the later checkpoints.
    auto event = FireBaseEvent(int(E::check_point_01) + n - 1);
    // Checkpoints send their time as time_stamp, while the first_back_home and first_play_zombie
    // events use the parameter named time.
    Post(event, {Param(P::time_stamp, time)});
}

void FireBaseManager::post_event_click_share() {
    Post(E::click_share);
}

void FireBaseManager::post_event_first_back_home(int32_t time) {
    Post(E::first_back_home, {Param(P::time, time)});
}

void FireBaseManager::post_event_first_play_zombie(int32_t time) {
    Post(E::first_play_zombie, {Param(P::time, time)});
}

void FireBaseManager::post_event_click_first_play_zombie() {
    Post(E::click_first_play_zombie);
}

void FireBaseManager::PostLogEventNoParament(const std::string& eventName) {
    // The name goes out exactly as given, with no check against FireBaseEvent, so its spelling is
    // up to the caller.
    if (!Gated()) AnalyticsService::LogEvent(eventName);
}

void FireBaseManager::PostLogEventNoParament(FireBaseEvent event) {
    Post(event);
}

void FireBaseManager::PostLogEventWithFloatParament(const std::string& eventName,
                                                    const std::string& paramName, float value) {
    // The float is widened to double, which keeps its exact value but can show extra digits: 0.1f
    // becomes about 0.100000001.
    if (!Gated())
        AnalyticsService::LogEvent(eventName, AnalyticsParameter(paramName, double(value)));
}

void FireBaseManager::PostLogEventWithIntParament(FireBaseEvent event, FireBaseParams param,
                                                  int64_t value) {
    // Passes one parameter straight to the service instead of building a vector for Post, so the
    // gate has to be repeated here.
    if (!Gated()) AnalyticsService::LogEvent(ToString(event), Param(param, value));
}

void FireBaseManager::PostLogEventWithStringParament(FireBaseEvent event, FireBaseParams param,
                                                     const std::string& value) {
    if (!Gated()) AnalyticsService::LogEvent(ToString(event), Param(param, value));
}

void FireBaseManager::PostLogEventWithParams(FireBaseEvent event,
                                             const AnalyticsParameter& parameter) {
    if (!Gated()) AnalyticsService::LogEvent(ToString(event), parameter);
}

void FireBaseManager::PostLogEventWithMultiParams(
    FireBaseEvent event, const std::vector<AnalyticsParameter>& parameters) {
    Post(event, parameters);
}

void FireBaseManager::OnSetUserProperty() {
    // The gate comes before the checks that throw, so a debug build or the editor gets no
    // exception even without a save.
    if (Gated()) return;
    const auto& save = DataLoader::gameSave;
    if (!save) throw std::runtime_error("no save record");
    auto install = SaveDate::Parse(save->timeInstall);
    auto last = SaveDate::Parse(save->time);
    // Both dates are checked before the first property is set, so a bad date leaves none of the
    // four half-updated.
    if (!install || !last) throw std::runtime_error("timeInstall or time does not parse");
    // The cast truncates toward zero, so only full 24-hour spans count: 23 hours gives 0, 47 hours
    // gives 1 and 48 hours gives 2. Calendar midnights play no part.
    auto days = std::chrono::duration_cast<std::chrono::days>(*last - *install).count();
    AnalyticsService::SetUserProperty("retent_type", std::to_string(days));
    AnalyticsService::SetUserProperty("days_played", std::to_string(save->daysPlayed));
    AnalyticsService::SetUserProperty("session_count", std::to_string(save->sessionCount));
    AnalyticsService::SetUserProperty("check_point", std::to_string(save->playTime));
}

void FireBaseManager::OnSetProperty(const std::string& key, const std::string& value) {
    if (Gated()) return;
    // User properties are optional extras for the caller, so an exception of any type ends here
    // without a log line.
    try {
        AnalyticsService::SetUserProperty(key, value);
    } catch (...) {
    }
}

void FireBaseManager::OnSetProperty(const std::string& key, int64_t value) {
    // The text overload applies the gate and drops errors, so neither is repeated here; 42 is sent
    // as "42".
    OnSetProperty(key, std::to_string(value));
}
