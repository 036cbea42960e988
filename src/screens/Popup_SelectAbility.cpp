/*
 * Offers one of two abilities in return for a rewarded video. RandomAbility_StartGame draws the
 * pair into the save, and ShowCandidate puts one of them on the card, so the draw belongs before
 * Show. The change button flips between the two without drawing again. A finished video leads to
 * Take, which gives the player what the card shows; refusing sets ability 0, and going home ends
 * the match.
 */
#include "screens/Popup_SelectAbility.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/DesignList.h"
#include "persistence/GameModeId.h"
#include "persistence/SaturatingInt.h"
#include "persistence/SoundSwitch.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/Image.h"
#include "screens/Card_Ability.h"
#include "screens/GUIManager.h"
#include "screens/MatchPopupTemplates.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"

namespace {
const char* const kPlacement = "Select Ability";

FireBaseManager* Firebase() {
    return FireBaseManager::me.get();
}
const std::vector<Data_Ability>* Abilities() {
    const GameManager* gm = GameManager::instance.get();
    return gm ? &gm->listAbility : nullptr;
}
bool StartsBigger() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->isStartBigger;
}
bool VideoReady() {
    const MaxManager* max = MaxManager::Ins.get();
    return Device::isEditor() || (max && max->isRewardedVideoAvailable());
}

// One weighted draw over the list without `excluded`: r in 1..W, the first
// entry whose running total reaches r. `previous` when no weight is left.
int32_t Draw(const std::vector<Data_Ability>& list, int32_t excluded, int32_t previous) {
    // Summed in 64 bits so that large weights do not overflow; negative ones count as 0.
    int64_t total = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (int32_t(i) != excluded) total += std::max(list[i].rate_StartGame, 0);
    if (total <= 0) return previous;
    // The upper bound is exclusive, hence the + 1, and the cap of INT_MAX - 1 keeps that + 1
    // within an int.
    const int64_t r = Random::Range(1, int(std::min<int64_t>(total, INT_MAX - 1)) + 1);
    int64_t t = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (int32_t(i) == excluded) continue;
        const int64_t w = std::max(list[i].rate_StartGame, 0);
        // With weights 3, 0 and 2 the total is 5: r of 1 to 3 gives entry 0, 4 or 5 gives entry 2,
        // and the weightless entry 1 cannot come up.
        if (t < r && r <= t + w) return int32_t(i);
        t += w;
    }
    return previous;
}
}  // namespace

void Popup_SelectAbility::RandomAbility_StartGame() {
    GameSave* save = Save();
    const std::vector<Data_Ability>* list = Abilities();
    if (!save || !list) return;
    // The first draw leaves out the previous first candidate, so it changes from draw to draw. The
    // second leaves out the new first one, so this order makes the pair differ. Both hold only
    // while another entry has weight.
    save->idAbility_Cur_1 = Draw(*list, save->idAbility_Cur_1, save->idAbility_Cur_1);
    save->idAbility_Cur_2 = Draw(*list, save->idAbility_Cur_1, save->idAbility_Cur_2);
}

void Popup_SelectAbility::Show() {
    PopupBase::Show();
    isFirebase_Click = false;
    if (GameObject* notice = obj_NoVideo.get()) notice->SetActive(false);
    StartSequence(CountTime_ReloadVideo());
    ShowCandidate(false);
    if (FireBaseManager* fb = Firebase()) {
        fb->post_event_show_ability_offer();
        fb->post_event_ads_reward_click(kPlacement);
    }
}

// Waits in real time, so the look is kept up to date even while game time stands still.
Sequence Popup_SelectAbility::CountTime_ReloadVideo() {
    for (;;) {
        ReloadVideoLook();
        co_await WaitRealtime(1);
    }
}

void Popup_SelectAbility::ReloadVideoLook() {
    const bool ready = VideoReady();
    if (Image* mark = img_BtnVideoAds.get())
        mark->sprite = ready ? MatchPopupTemplates::VideoOn() : MatchPopupTemplates::VideoOff();
    if (KitButton* b = btn_VideoAds.get())
        b->SetColors(ready ? KitStyle::kGreen : KitStyle::kGrey,
                     ready ? KitStyle::kGreenEdge : KitStyle::kGreyEdge);
    // The notice is only taken away here, once a video is ready; showing it is left to a failed
    // request.
    if (GameObject* notice = obj_NoVideo.get(); notice && ready) notice->SetActive(false);
}

void Popup_SelectAbility::ShowCandidate(bool second) {
    const GameSave* save = Save();
    const std::vector<Data_Ability>* list = Abilities();
    if (!save || !list) return;
    isSecond_ = second;
    // For a player who starts bigger, a pair of 0 and 4 offers entry 1 first and entry 4 second.
    // The save keeps its 0, as only idAbility changes.
    const int32_t candidate = second ? save->idAbility_Cur_2 : save->idAbility_Cur_1;
    // Entry 0 makes the player start bigger, which this player already does.
    idAbility = candidate == 0 && StartsBigger() ? (second ? 2 : 1) : candidate;
    const Data_Ability* offered = DesignAt(*list, idAbility, "ability to offer");
    if (!offered) return;
    if (Card_Ability* card = ability.get()) card->Reload(idAbility, *offered);
    if (Image* dot = img_Candidate_1.get()) dot->color = second ? KitStyle::kGrey : KitStyle::kGold;
    if (Image* dot = img_Candidate_2.get()) dot->color = second ? KitStyle::kGold : KitStyle::kGrey;
}

void Popup_SelectAbility::BtnChangeAbility() {
    PlayIfSoundOn(audio_Click);
    ShowCandidate(!isSecond_);
    if (FireBaseManager* fb = Firebase()) fb->post_event_show_ability_offer_change();
}

void Popup_SelectAbility::BtnSelectByVideoAds() {
    PlayIfSoundOn(audio_Click);
    FireBaseManager* fb = Firebase();
    // This event goes out once per showing, the ad click below at each press.
    if (!isFirebase_Click) {
        isFirebase_Click = true;
        if (fb) fb->post_event_show_ability_offer_click();
    }
    if (fb) fb->post_event_ads_reward_click(kPlacement);
    Ref<Popup_SelectAbility> self = this;
    auto failed = [self] {
        if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_fail(kPlacement);
        if (Popup_SelectAbility* popup = self.get(); popup && popup->isOpened) {
            // This order matters: the look hides the notice when a video is ready, so the notice
            // has to be shown after it.
            popup->ReloadVideoLook();
            if (GameObject* notice = popup->obj_NoVideo.get()) notice->SetActive(true);
        }
    };
    IronsourceServices* ads = IronsourceServices::me.get();
    if (!ads) {
        failed();
        return;
    }
    ads->OnCallShowVideo(
        "", kPlacement,
        [] {
            if (GameSave* s = Save()) SaturatingInt::Increment(s->amountVideo);
        },
        [self] {
            if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_complete(kPlacement);
            if (Popup_SelectAbility* popup = self.get(); popup && popup->isOpened) popup->Take();
        },
        failed);
}

void Popup_SelectAbility::Take() {
    GameManager* gm = GameManager::instance.get();
    const Card_Ability* card = ability.get();
    if (gm && card) {
        // Two different values are kept: the manager gets the card's ability type, the save gets
        // its idAbility. The type is set first because IncreaseKill below is called with it.
        gm->ability_Cur = card->ability_Type;
        if (GameSave* save = Save()) save->idAbility_Cur = card->idAbility;
        GUIManager* gui = GUIManager::instance.get();
        if (PlayerController* player = gui ? gui->playerInstance.get() : nullptr)
            player->IncreaseKill(gm->ability_Cur, nullptr, false);
    }
    Close(true);
}

void Popup_SelectAbility::BtnNoThanks() {
    // Outside a pause the press does nothing, not even a sound, and the popup stays open.
    if (!GUIManager::isPause) return;
    PlayIfSoundOn(audio_Click);
    if (GameManager* gm = GameManager::instance.get()) gm->ability_Cur = 0;
    Close(true);
}

void Popup_SelectAbility::BtnHome() {
    PlayIfSoundOn(audio_Click);
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->EndMatch();
    const GameMode_Save* survival = ModeRecord(GameModeId::Survival);
    // Without an arena record the way home falls back to map 0.
    const int32_t map = survival ? survival->idMap : 0;
    const Data_Map* home = DesignAt(gm->listMap, map, "arena map to go home to");
    if (!home) return;
    if (GUIManager* gui = GUIManager::instance.get()) gui->ChangeForm(home->formUI);
}
