#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/SessionAnalytics.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "platform/services/AnalyticsParameter.h"
#include "platform/services/HttpClient.h"
#include "services/FireBaseEvent.h"
#include "services/FireBaseParams.h"

// The one front for analytics and the remote configuration. Callers post
// through these operations and never spell event or parameter names.
// Nothing is posted, and no user property set, from a debug build or in the
// editor. Whole numbers go out as 64-bit integers. Posting never fails
// toward the caller.
//
// A scene singleton: the first one becomes `me` and survives scene loads; a
// later one destroys its object. Main thread only.
class FireBaseManager : public Component, public SessionAnalytics {
  public:
    static Ref<FireBaseManager> me;
    // Debug builds post nothing. Set from the build type (release builds
    // post); tests may change it.
    static bool isDebugBuild;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Remote configuration, fetched once at start from the "remoteConfig"
    // URL of content/services.json. Both flags are false until the fetch
    // ends: `is_result_fetch_result` once it has ended in any way,
    // `is_fetch_with_firebase` once it succeeded and the key was read. The
    // fetch's completion sets them on the HTTP worker; the main thread polls.
    std::atomic<bool> is_result_fetch_result{false};
    std::atomic<bool> is_fetch_with_firebase{false};
    // A fetch was started and has not ended yet.
    bool fetchPending() const { return fetchRequest_ != 0 && !is_result_fetch_result; }
    // Starts the fetch (replacing one still open); a failure is logged as
    // "fetchTask Firebase Fail".
    void fetch();
    // Reads the key's value (unused) and sets both flags. Any thread.
    void RefrectProperties(const std::string& key);
    // "android_asset_bundles_config_" followed by `appVersion` without its
    // dots: "1.2.5" gives android_asset_bundles_config_125.
    static std::string RemoteConfigKey(const std::string& appVersion);

    void post_event_start_session(int32_t play_time, int32_t material, const std::string& weapon,
                                  int32_t skin) override;
    void post_event_end_session(int32_t play_time, int32_t material, const std::string& weapon,
                                int32_t skin, int32_t rank_user, int32_t gold,
                                int32_t play_time_session);
    void post_event_level_start(const std::string& mode);
    void post_event_level_end(int32_t play_time, const std::string& mode, const std::string& weapon,
                              int32_t top, int32_t amount_kill, int32_t rank_user);
    // `result` is "win" or "lose"; `ability` the name of the current Ability.
    void post_event_play_zombie_end(const std::string& result, int32_t revive, int32_t day,
                                    const std::string& weapon, const std::string& ability);
    void post_event_play_survival_end(int32_t result, int32_t revive, int32_t amount_kill,
                                      const std::string& weapon, int32_t map);
    void post_event_unlock_zombie_city_by_ads();
    void post_event_play_survival_unlock_map2();
    void post_event_play_survival_unlock_map3();
    // A Zombie City property upgrade; reported under the event play_battle_end.
    void post_event_zombie_upgrade(const std::string& ability, int32_t level);
    void post_event_eco_gold_earned(int32_t amount, const std::string& source);
    // `amount` is the gold spent, positive.
    void post_event_eco_gold_spent(int32_t amount, const std::string& spent_for);
    void post_event_weapon_purchase(const std::string& weapon);
    // `type` is "Gold" or "Ads".
    void post_event_weapon_unlock(const std::string& weapon, const std::string& type);
    void post_event_skin_weapon_unlock(const std::string& weapon, int32_t skin);
    // `type` is "Gold", "Ads" or "Offer".
    void post_event_skin_char_unlock(const std::string& skin, const std::string& type);
    void post_event_ad_inters_trigger();
    void post_event_ad_inters_show();
    void post_event_ad_inter_complete();
    void post_event_ad_inters_fail();
    // `type` is the placement name.
    void post_event_ads_reward_offer(const std::string& type);
    void post_event_ads_reward_click(const std::string& type);
    void post_event_ads_reward_show(const std::string& type);
    void post_event_ads_reward_complete(const std::string& type);
    void post_event_ads_reward_fail(const std::string& type);
    void post_event_show_skin_offer();
    void post_event_show_skin_offer_click_ads();
    void post_event_show_skin_offer_click_gold();
    void post_event_show_skin_weapon_offer();
    void post_event_show_skin_weapon_offer_click();
    void post_event_show_survival_revive();
    void post_event_show_survival_revive_click_ads();
    void post_event_show_survival_revive_click_gold();
    void post_event_show_zombie_revive();
    void post_event_show_zombie_revive_click_ads();
    void post_event_show_zombie_revive_click_gold();
    void post_event_show_earning_offer();
    void post_event_show_earning_offer_click();
    void post_event_show_x3_survival();
    void post_event_show_x3_survival_click();
    void post_event_show_x3_battle();
    void post_event_show_x3_battle_click();
    void post_event_show_x3_zombie();
    void post_event_show_x3_zombie_click();
    void post_event_show_avatar_ads_click();
    void post_event_show_ability_offer();
    void post_event_show_ability_offer_click();
    void post_event_show_ability_offer_change();
    // check_point_01 ... check_point_15 for n in 1..15; any other n posts nothing.
    void post_event_check_point(int32_t n, int32_t time);
    void post_event_click_share();
    // `time`: whole seconds of game time since the game started.
    void post_event_first_back_home(int32_t time);
    void post_event_first_play_zombie(int32_t time);
    void post_event_click_first_play_zombie();

    // Free-form events for callers that need them.
    void PostLogEventNoParament(const std::string& eventName);
    void PostLogEventNoParament(FireBaseEvent event);
    // Any other argument is not supported.
    template <class T>
    requires(!std::convertible_to<T, std::string> &&
             !std::same_as<T, FireBaseEvent>) void PostLogEventNoParament(const T&) = delete;
    void PostLogEventWithFloatParament(const std::string& eventName, const std::string& paramName,
                                       float value);
    void PostLogEventWithIntParament(FireBaseEvent event, FireBaseParams param, int64_t value);
    void PostLogEventWithStringParament(FireBaseEvent event, FireBaseParams param,
                                        const std::string& value);
    void PostLogEventWithParams(FireBaseEvent event, const AnalyticsParameter& parameter);
    void PostLogEventWithMultiParams(FireBaseEvent event,
                                     const std::vector<AnalyticsParameter>& parameters);

    // Sets "retent_type" (whole days from timeInstall to time), "days_played",
    // "session_count" and "check_point" (playTime) from the save, as decimal
    // texts. Throws when there is no save or its dates do not parse.
    void OnSetUserProperty() override;
    // Errors are caught and dropped.
    void OnSetProperty(const std::string& key, const std::string& value);
    void OnSetProperty(const std::string& key, int64_t value);

  private:
    Sequence FetchAfterFirstFrame();
    static bool Gated();
    static void Post(FireBaseEvent event);
    static void Post(FireBaseEvent event, const std::vector<AnalyticsParameter>& parameters);

    HttpRequestId fetchRequest_ = 0;
};
