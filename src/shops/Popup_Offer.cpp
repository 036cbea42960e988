/*
 * Offers one skin in exchange for one video. Show takes the skin's number from the GUIManager,
 * fills the card, starts the loop that keeps the video icon up to date and brings in the decline
 * button late. Pressing the video button closes the popup before the video is requested, so the
 * reward works from a copied number and the global save, not from the popup. The reward marks the
 * skin as owned, equips it, saves, and repaints the player if there is one.
 */
#include "shops/Popup_Offer.h"

#include <string>

#include "kit/KitStyle.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaturatingInt.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/CharacterModel.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"
#include "shops/Popup_CharacterSkin.h"
#include "shops/SkinDescription.h"
#include "shops/SkinPicture.h"

namespace {
constexpr const char* kPlacement = "Unlock CharSkin By Offer";

FireBaseManager* Firebase() {
    return FireBaseManager::me.get();
}
// Null for a number outside the list, which covers the initial idCharSkin of -1.
const Data_CharSkin* Skin(int32_t id) {
    const auto& skins = GameContent::instance().listCharSkin;
    return id >= 0 && static_cast<size_t>(id) < skins.size() ? &skins[static_cast<size_t>(id)]
                                                             : nullptr;
}
}  // namespace

void Popup_Offer::PlayClick() {
    if (GameSave* s = DataLoader::gameSave.get(); s && s->isSound)
        if (AudioSource* a = audio_Click.get()) a->Play();
}

void Popup_Offer::Show() {
    if (GUIManager* gui = GUIManager::instance.get()) idCharSkin = gui->idSkinOffer;
    PopupBase::Show();
    isFirebase_Click = false;
    // A former opening leaves the decline button visible, so both buttons are reset each time.
    if (GameObject* o = obj_BtnLoseIt.get()) o->SetActive(false);
    if (GameObject* o = obj_BtnVideoAds.get()) o->SetActive(true);
    if (FireBaseManager* fb = Firebase()) {
        fb->post_event_show_skin_offer();
        fb->post_event_ads_reward_click(kPlacement);
    }
    if (const Data_CharSkin* skin = Skin(idCharSkin)) {
        if (Text* t = txt_Des.get()) t->text = SkinDescription::Of(*skin);
        if (Text* t = txt_Name.get()) t->text = skin->nameCharSkin;
    }
    // The preview fighter wears the skin, so a hat reads as something to put on.
    if (Image* card = img_Skin.get())
        card->sprite = SkinPicture::Wearer(idCharSkin, KitStyle::kPanelLight);
    // The loop has no end of its own; without this stop, a second opening would leave two running.
    videoLoop_.Stop();
    videoLoop_ = StartSequence(CountVideoButton());
    Ref<GameObject> decline = obj_BtnLoseIt;
    Timer::Schedule(this, 2, [decline] {
        if (GameObject* o = decline.get()) o->SetActive(true);
    });
}

// Runs on after the video becomes ready, since a loaded video can also become unavailable again.
// The editor counts as ready at all times.
Sequence Popup_Offer::CountVideoButton() {
    while (true) {
        const MaxManager* max = MaxManager::Ins.get();
        const bool ready = Device::isEditor() || (max && max->isRewardedVideoAvailable());
        if (Image* img = img_BtnVideoAds.get()) img->sprite = ready ? sprite_BtnOn : sprite_BtnOff;
        co_await WaitRealtime(1);
    }
}

void Popup_Offer::BtnVideoAds_Unlock() {
    PlayClick();
    FireBaseManager* fb = Firebase();
    // Show clears the flag, so this event goes out at most once per opening, however often the
    // button is pressed.
    if (!isFirebase_Click) {
        isFirebase_Click = true;
        if (fb) fb->post_event_show_skin_offer_click_ads();
    }
    if (fb) fb->post_event_ads_reward_click(kPlacement);
    // Copied before closing: the callbacks below hold the number and no pointer to the popup.
    const int32_t id = idCharSkin;
    auto failed = [] {
        if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_fail(kPlacement);
    };
    IronsourceServices* ads = IronsourceServices::me.get();
    Close(true);
    if (!ads) {
        failed();
        return;
    }
    ads->OnCallShowVideo(
        "", kPlacement, [] {},
        [id] {
            if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_complete(kPlacement);
            GameSave* save = DataLoader::gameSave.get();
            CharSkin_Save* entry = Popup_CharacterSkin::SaveEntry(id);
            const Data_CharSkin* skin = Skin(id);
            // Everything is looked up before the first change, so the reward is given whole or not
            // at all.
            if (!save || !entry || !skin) return;
            SaturatingInt::Increment(save->amountVideo);
            entry->isUnlock = true;
            entry->isBuy = true;
            entry->play1Game_Unlock1Time = false;
            if (FireBaseManager* f = Firebase())
                f->post_event_skin_char_unlock(skin->nameCharSkin, "Offer");
            // Equipped before SaveGame, so one write holds both the ownership and the choice.
            save->idCharSkin = id;
            DataLoader::SaveGame();
            GUIManager* gui = GUIManager::instance.get();
            // The save alone does not change a player already in the scene, so its number and
            // model are updated too.
            if (PlayerController* p = gui ? gui->playerInstance.get() : nullptr) {
                p->idCharSkin = id;
                if (p->characterModel) p->characterModel->SetSkinModel(id);
            }
        },
        failed);
}

void Popup_Offer::BtnClose() {
    PlayClick();
    Close(true);
}
