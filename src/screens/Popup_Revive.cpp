/*
 * Carries the revive offer from opening to its outcome. Prepare sets the time, price and cancel
 * action, then Show posts its events, chooses the buttons and starts the countdown. Gold and a
 * finished video both end in Revived, while refusing or running out goes straight to Close. Close
 * runs onCancel if it is still set, so clearing that field is what tells a revive from a refusal.
 */
#include "screens/Popup_Revive.h"

#include <utility>

#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "persistence/SaturatingInt.h"
#include "persistence/SoundSwitch.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"

namespace {
FireBaseManager* Firebase() {
    return FireBaseManager::me.get();
}
PlayerController* Player() {
    GUIManager* gui = GUIManager::instance.get();
    return gui ? gui->playerInstance.get() : nullptr;
}
// The indicators come back with the revived player.
void ShowIndicators() {
    GUIManager* gui = GUIManager::instance.get();
    if (GameObject* layer = gui ? gui->indicatorCanvas.get() : nullptr) layer->SetActive(true);
}
}  // namespace

int32_t Popup_Revive::PriceForRank(int32_t rank) {
    // Rank 0 costs 50 and rank 3 costs 3 * 50 + 50 = 200. The sum is done in 64 bits so that a
    // huge rank is clamped rather than wrapped.
    return SaturatingInt::Clamp(int64_t(rank) * 50 + 50);
}

void Popup_Revive::Prepare(int32_t rank, std::function<void()> cancel) {
    // Show does not reset the time, so each showing needs its own Prepare. After a run-out the
    // field is left at -1.
    time = 5;
    goldRevive = PriceForRank(rank);
    if (Text* t = txt_Gold.get()) t->text = std::to_string(goldRevive);
    onCancel = std::move(cancel);
}

std::string Popup_Revive::PlacementName() {
    const int32_t mode = CurrentMode();
    if (const GameMode_Save* record = ModeRecord(mode)) return "Revive_" + record->name;
    return "Revive_Error";
}

void Popup_Revive::Show() {
    PopupBase::Show();
    isFirebase_Click = false;
    FireBaseManager* fb = Firebase();
    if (CurrentMode() == GameModeId::Survival) {
        if (fb) fb->post_event_show_survival_revive();
        nameMode = "survival";
    } else if (CurrentMode() == GameModeId::ZombieCity) {
        if (fb) fb->post_event_show_zombie_revive();
        nameMode = "zombie";
    } else {
        nameMode = "tutorial";
        Debug::LogError("??? Lỗi bắn Firebase show Popup_Revive");
    }
    if (fb) fb->post_event_ads_reward_click("Revive_" + nameMode);
    const PlayerController* player = Player();
    // A missing player does not block the gold button, but a missing save does. At a price of 200
    // it shows with 200 gold and is hidden with 199.
    const bool canPay =
        Save() && Save()->gold >= goldRevive && (!player || player->isRebornCount <= 0);
    if (GameObject* b = obj_BtnGold.get()) b->SetActive(canPay);
    if (GameObject* b = obj_BtnVideoAds.get()) b->SetActive(true);
    // A countdown still running from before would take seconds off time alongside the new one.
    StopSequence(countdown_);
    countdown_ = StartSequence(CountTime());
}

void Popup_Revive::Close(bool hideForm) {
    StopSequence(countdown_);
    PopupBase::Close(hideForm);
    // onCancel is emptied before it runs, so a callback that closes the popup again cannot run it
    // twice.
    if (auto cancel = std::exchange(onCancel, nullptr)) cancel();
}

Sequence Popup_Revive::CountTime() {
    while (true) {
        // From 5 the numbers 5 to 0 are each shown for a second, and the popup closes when time
        // reaches -1.
        if (Text* t = txt_Time.get()) t->text = std::to_string(time);
        PlayIfSoundOn(audio_Count2);
        const MaxManager* max = MaxManager::Ins.get();
        // Asked every second, because a video may become ready or lapse while the popup is open.
        // Only the picture changes; the button stays active.
        const bool ready = Device::isEditor() || (max && max->isRewardedVideoAvailable());
        if (Image* i = img_BtnVideoAds.get()) i->sprite = ready ? sprite_BtnOn : sprite_BtnOff;
        co_await Wait(1);
        --time;
        if (time < 0) {
            // Closing stops this sequence once it has returned.
            Close(true);
            co_return;
        }
    }
}

void Popup_Revive::PostClickOnce(bool byGold) {
    // One flag serves both buttons: after a press on video, a press on gold posts nothing more.
    if (isFirebase_Click) return;
    isFirebase_Click = true;
    FireBaseManager* fb = Firebase();
    if (CurrentMode() == GameModeId::Survival) {
        if (fb)
            byGold ? fb->post_event_show_survival_revive_click_gold()
                   : fb->post_event_show_survival_revive_click_ads();
    } else if (CurrentMode() == GameModeId::ZombieCity) {
        if (fb)
            byGold ? fb->post_event_show_zombie_revive_click_gold()
                   : fb->post_event_show_zombie_revive_click_ads();
    } else {
        Debug::LogError("??? Lỗi bắn Firebase click Popup_Revive");
    }
}

void Popup_Revive::BtnOk() {
    PlayIfSoundOn(audio_Click);
    PostClickOnce(true);
    GameSave* save = Save();
    if (!save || save->gold < goldRevive) return;
    ShowIndicators();
    const std::string name = PlacementName();
    if (GameManager* gm = GameManager::instance.get()) {
        gm->ChangeGold(-goldRevive, name, true);  // writes the save
    } else {
        save->gold = SaturatingInt::Add(save->gold, -int64_t(goldRevive));
        DataLoader::SaveGame();
    }
    Revived();
}

void Popup_Revive::BtnVideoAds() {
    PlayIfSoundOn(audio_Click);
    FireBaseManager* fb = Firebase();
    PostClickOnce(false);
    const std::string placement = PlacementName();
    // No pause of its own: the video holds the countdown only while it is on
    // screen, so one closed before its reward (no callback) leaves nothing held.
    if (fb) fb->post_event_ads_reward_click(placement);
    IronsourceServices* ads = IronsourceServices::me.get();
    // The video ends later, perhaps after the popup has closed, so the reward callback holds a Ref
    // and tests isOpened before using the popup.
    Ref<Popup_Revive> self = this;
    auto failed = [placement] {
        if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_fail(placement);
    };
    if (!ads) {
        failed();
        return;
    }
    ads->OnCallShowVideo(
        "", placement,
        [] {
            if (GameSave* s = Save()) SaturatingInt::Increment(s->amountVideo);
        },
        [self, placement] {
            if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_complete(placement);
            ShowIndicators();
            if (PlayerController* p = Player()) p->isReborn_VideoAds = true;
            if (Popup_Revive* popup = self.get(); popup && popup->isOpened) popup->Revived();
        },
        failed);
}

void Popup_Revive::BtnClose() {
    PlayIfSoundOn(audio_Click);
    Close(true);
}

void Popup_Revive::Revived() {
    if (PlayerController* player = Player()) player->Reborn(1);
    // This must come before Close, which would otherwise run the action and end the match just
    // revived.
    onCancel = nullptr;
    Close(true);
}
