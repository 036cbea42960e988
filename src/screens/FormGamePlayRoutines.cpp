// The timed routines of FormGamePlay's main menu: the start-bigger offer, the
// one-second refresh with the Zombie City unlock countdown, and the
// offline-time check against network time.
#include <chrono>
#include <cstdio>
#include <exception>

#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/SaveDate.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPosition.h"
#include "screens/FormGamePlay.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"
#include "services/NetworkTime.h"

// Polls once a second until a rewarded video is ready, sets up the offer a single time and ends.
// Leaving the main menu ends it too.
Sequence FormGamePlay::CountTime_ShowStartBigger() {
    for (;;) {
        co_await Wait(1.0f);
        if (!isMainMenu) co_return;
        try {
            // The `continue` skips the co_return below, so a missing video means another try in a
            // second.
            if (!MaxManager::Ins || !MaxManager::Ins->isRewardedVideoAvailable()) continue;
            if (obj_Video) obj_Video->SetActive(true);
            if (FireBaseManager* fb = FireBaseManager::me.get())
                fb->post_event_ads_reward_click("Start Bigger");
            if (obj_ZombieCity) obj_ZombieCity->SetActive(true);
            StartSequence(CountTime_SkakeStartBigger());
            // The flag is set when the network time answer arrives, so later runs of this routine
            // don't ask again.
            if (GameManager* gm = GameManager::instance.get(); gm && !gm->isCheckedEarning)
                GetGoogleTime();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Loi FormMainMenu/Show() ") + e.what());
        }
        // Also reached after a caught exception, so a failed setup is logged and not repeated.
        co_return;
    }
}

Sequence FormGamePlay::CountTime_SkakeStartBigger() {
    for (;;) {
        co_await Wait(8.0f);
        // Checked after each wait, so the nudging stops by itself once the offer is hidden or the
        // match begins.
        if (!isMainMenu || !obj_Video || !obj_Video->activeSelf()) co_return;
        if (twn_Pos_Video) twn_Pos_Video->PlayAToZ();
    }
}

Sequence FormGamePlay::ReloadForm() {
    for (;;) {
        GameManager* gm = GameManager::instance.get();
        // Looked up again every round, since either may have gone during the wait.
        if (!gm || !DataLoader::gameSave) co_return;
        bool videoUp = obj_Video && obj_Video->activeSelf();
        bool banner = IronsourceServices::me && IronsourceServices::me->isLoadedBanner;
        // The shops appear with the banner, with the video offer, or after a delay: a counter
        // starting at 0 reaches 6 after six one-second waits and passes the limit of 5.
        if (obj_AllMainMenu &&
            ((!obj_AllMainMenu->activeSelf() && banner) || gm->amountReloadForm > 5 || videoUp)) {
            obj_AllMainMenu->SetActive(true);
            // Switched off at the end of a slide in progress: a widget left
            // between its places would stay there until the next popup.
            auto settle = [](TweenPosition* t) {
                if (!t) return;
                t->Finish();
                t->SetEnabled(false);
            };
            for (auto& t : twn_Pos_MainMenu) settle(t.get());
            settle(twn_Pos_Gold_MainMenu.get());
        }
        // Runs before the wait, so the entry is right as soon as the routine starts.
        ReloadZombieCityEntry();
        co_await Wait(1.0f);
        ++gm->amountReloadForm;
        if (!isMainMenu) co_return;
    }
}

void FormGamePlay::ReloadZombieCityEntry() {
    // Goes first because it may unlock Zombie City in the save, and Day Z is offered only to
    // players who have it.
    ReloadZombieCityLock();
    if (obj_DayZ) obj_DayZ->SetActive(DayZOffered());
}

void FormGamePlay::ReloadZombieCityLock() {
    // Needs a loaded save; ReloadForm checks for one before calling.
    GameSave& save = *DataLoader::gameSave;
    auto unlockedLook = [this](bool unlocked) {
        if (obj_ZombieCity_Lock) obj_ZombieCity_Lock->SetActive(!unlocked);
        if (obj_ZombieCity_Unlock) obj_ZombieCity_Unlock->SetActive(unlocked);
        if (txt_ZombieCity_TimeUnlock && unlocked)
            txt_ZombieCity_TimeUnlock->gameObject()->SetActive(false);
    };
    if (save.unlockZombieCity) {
        unlockedLook(true);
        return;
    }
    auto completed = SaveDate::Parse(save.timeCompletedTutorial);
    // Without a readable completion time there is nothing to count from, so the entry stays locked
    // and the countdown text is left as it is.
    if (!completed) {
        unlockedLook(false);
        return;
    }
    // With the tutorial completed at 10:00:00, at 10:04:30 there are 7 minutes 30 seconds left,
    // shown as "07 : 30"; at 10:12:00 nothing is left and the entry unlocks.
    auto left = *completed + std::chrono::minutes(kZombieCityUnlockMinutes) - SaveDate::Now();
    if (left.count() > 0) {
        unlockedLook(false);
        if (Text* t = txt_ZombieCity_TimeUnlock.get()) {
            auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
            char text[32];
            std::snprintf(text, sizeof text, "%02lld : %02lld",
                          static_cast<long long>(seconds / 60),
                          static_cast<long long>(seconds % 60));
            t->text = text;
            t->gameObject()->SetActive(true);
        }
        return;
    }
    // Remembered in the save, so later rounds return early and no longer depend on the clock.
    save.unlockZombieCity = true;
    unlockedLook(true);
}

void FormGamePlay::GetGoogleTime() {
    if (!networkTime_) networkTime_ = std::make_unique<NetworkTime>();
    networkTime_->Check(DataLoader::gameSave->timeOfflineEarning, [](int64_t seconds) {
        // The answer comes through a callback, so the manager is looked up afresh and the form
        // itself is not captured.
        GameManager* gm = GameManager::instance.get();
        if (!gm) return;
        gm->timeEarning_Base = static_cast<int32_t>(seconds);
        gm->timeEarning_Playing = 0;
        gm->isCheckedEarning = true;
    });
}
