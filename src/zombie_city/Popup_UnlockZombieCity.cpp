/*
 * Trades one rewarded video for the unlocked city. Show clears the click flag and starts the loop
 * that repaints the button each second by whether a video is ready. The button asks the ad service
 * for the video and closes the popup; the unlock itself happens in a callback that marks the save,
 * writes it and updates the main menu. Analytics, ads, save and menu may each be absent, and the
 * step that needs them is then skipped.
 */
#include "zombie_city/Popup_UnlockZombieCity.h"

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "persistence/DataLoader.h"
#include "persistence/SaturatingInt.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/InterfaceClick.h"
#include "screens/MatchPopupTemplates.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"

namespace {

FireBaseManager* Analytics() {
    return FireBaseManager::me.get();
}
}  // namespace

void Popup_UnlockZombieCity::Show() {
    PopupBase::Show();
    isFirebase_Click = false;
    if (FireBaseManager* fb = Analytics()) fb->post_event_ads_reward_click(kPlacement);
    StartSequence(CountTime_ReloadVideo());
}

// Real time: the look follows the ad network even while the game is paused.
Sequence Popup_UnlockZombieCity::CountTime_ReloadVideo() {
    for (;;) {
        // The manager is looked up anew each round, so one that appears later is noticed.
        const MaxManager* max = MaxManager::Ins.get();
        const bool ready = max && max->isRewardedVideoAvailable();
        if (Image* i = img_BtnVideoAds.get())
            i->sprite = ready ? MatchPopupTemplates::VideoOn() : MatchPopupTemplates::VideoOff();
        if (KitButton* b = btn_VideoAds.get())
            b->SetColors(ready ? KitStyle::kGreen : KitStyle::kGrey,
                         ready ? KitStyle::kGreenEdge : KitStyle::kGreyEdge);
        co_await WaitRealtime(1);
    }
}

void Popup_UnlockZombieCity::BtnVideoAds_Unlock() {
    PlayClick();
    FireBaseManager* fb = Analytics();
    // The flag limits the unlock event only; the reward click below is posted on each press.
    if (!isFirebase_Click) {
        isFirebase_Click = true;
        if (fb) fb->post_event_unlock_zombie_city_by_ads();
    }
    if (fb) fb->post_event_ads_reward_click(kPlacement);
    // The callbacks capture nothing, so they do not depend on this popup, which is closed right
    // after the request.
    if (IronsourceServices* ads = IronsourceServices::me.get())
        ads->OnCallShowVideo(
            "", kPlacement,
            [] {
                if (DataLoader::gameSave)
                    SaturatingInt::Increment(DataLoader::gameSave->amountVideo);
            },
            [] {
                if (FireBaseManager* f = Analytics()) f->post_event_ads_reward_complete(kPlacement);
                if (!DataLoader::gameSave) return;
                // The flag is set and saved before the menu is touched, so the unlock holds even
                // if there is no menu to update.
                DataLoader::gameSave->unlockZombieCity = true;
                DataLoader::SaveGame();
                ShowUnlockedOnMenu();
            },
            [] {
                if (FireBaseManager* f = Analytics()) f->post_event_ads_reward_fail(kPlacement);
            });
    Close(true);
}

void Popup_UnlockZombieCity::BtnClose() {
    PlayClick();
    Close(true);
}

void Popup_UnlockZombieCity::ShowUnlockedOnMenu() {
    GUIManager* gui = GUIManager::instance.get();
    FormGamePlay* menu = gui ? gui->formGamePlay.get() : nullptr;
    if (!menu) return;
    if (GameObject* lock = menu->obj_ZombieCity_Lock.get()) lock->SetActive(false);
    if (Text* countdown = menu->txt_ZombieCity_TimeUnlock.get())
        countdown->gameObject()->SetActive(false);
    if (GameObject* unlocked = menu->obj_ZombieCity_Unlock.get()) unlocked->SetActive(true);
}
