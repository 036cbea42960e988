// The popups of GUIManager: each ShowPopup_ operation creates its popup from
// its template the first time, brings it on top and shows it.
#include <algorithm>
#include <string>

#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/DataLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TweenScale.h"
#include "presentation/CharacterModel.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_Rate.h"
#include "screens/Popup_Revive.h"
#include "screens/SkinOffer.h"

// The popup is created once and kept in `field`; later calls only restore its scale and raise it.
// It is not shown here, so callers can fill it in first. Null means that the template, the popup
// canvas or the popup component is missing; the error is logged and callers open nothing.
PopupBase* GUIManager::PreparePopup(Ref<PopupBase>& field, const char* path) {
    if (!field) {
        const Template* t = Resources::Load(path);
        if (!t || !popupCanvas) {
            Debug::LogError(std::string("no popup ") + path);
            return nullptr;
        }
        GameObject* go = Instantiate(*t, popupCanvas->transform());
        field = go->GetComponent<PopupBase>();
        if (!field) {
            Debug::LogError(std::string(path) + " has no popup");
            return nullptr;
        }
    }
    field->transform()->SetLocalScale({1, 1, 1});
    // Last in child order also makes it the popup TopPopup finds, and so the one that gets the
    // keys.
    field->transform()->SetAsLastSibling();
    return field.get();
}

void GUIManager::HidePlayerModel(bool hidden) {
    if (PlayerController* p = playerInstance.get(); p && p->characterModel)
        p->characterModel->gameObject()->SetActive(!hidden);
}

void GUIManager::ClosePausePopup() {
    if (popup_Pause && popup_Pause->gameObject()->activeSelf()) popup_Pause->Close(false);
}

void GUIManager::CloseRevivePopup() {
    auto* revive = dynamic_cast<Popup_Revive*>(popup_Revive.get());
    if (!revive || !revive->gameObject()->activeSelf()) return;
    // Cleared before Close, so that no cancel callback is left to stop the match a second time.
    revive->onCancel = nullptr;
    revive->Close(false);
}

void GUIManager::ShowPopup_Weapon() {
    PopupBase* popup = PreparePopup(popup_Weapon, "Popup/Popup_Weapon");
    if (!popup) return;
    // Runs at closing, whatever was done in the popup: the saved weapon and skin are copied to the
    // player, so the model in hand matches the save before it becomes visible again. A weapon
    // number outside the list leaves the old model in place.
    popup->OnClosed = [this] {
        PlayerController* p = playerInstance.get();
        GameManager* gm = GameManager::instance.get();
        if (p && gm && DataLoader::gameSave) {
            p->idGun = DataLoader::gameSave->idWeapon;
            p->idSkin = DataLoader::gameSave->idSkin;
            if (p->characterModel && static_cast<size_t>(p->idGun) < gm->listWeapon.size())
                p->characterModel->SetWeaponModel(
                    gm->listWeapon[static_cast<size_t>(p->idGun)].rightHandObject, p->color,
                    p->idGun, p->idSkin, p->idChar);
        }
        HidePlayerModel(false);
        ReloadShopTips();
    };
    popup->Show();
    HidePlayerModel(true);
}

void GUIManager::ShowPopup_CharacterSkin() {
    PopupBase* popup = PreparePopup(popup_CharacterSkin, "Popup/Popup_CharacterSkin");
    if (!popup) return;
    // The model stays visible here, unlike with the weapon popup: it dances while the popup is
    // open, with its overhead canvas hidden, and this callback undoes both.
    popup->OnClosed = [this] {
        if (playerCanvas) playerCanvas->SetActive(true);
        if (playerInstance) playerInstance->ani = Ani_State::Idle;
        if (camFollower* cam = camFollower::Instance.get()) cam->state = 1;
        ReloadShopTips();
    };
    popup->Show();
    if (playerCanvas) playerCanvas->SetActive(false);
    if (playerInstance) playerInstance->ani = Ani_State::Dance;
}

void GUIManager::ShowPopup_Revive() {
    auto* popup = dynamic_cast<Popup_Revive*>(PreparePopup(popup_Revive, "Popup/Popup_Revive"));
    if (!popup) return;
    // Without a save the rank passed is 0. The callback stops the match as lost and lifts the
    // global pause, which would otherwise hold game time at 0.
    popup->Prepare(DataLoader::gameSave ? DataLoader::gameSave->rank : 0, [] {
        if (GameManager* gm = GameManager::instance.get()) gm->StopGameByPlayerDead();
        isPause = false;
    });
    popup->Show();
    ClosePausePopup();
    if (indicatorCanvas) indicatorCanvas->SetActive(false);
}

void GUIManager::ShowPopup_Pause(bool isPopupPause, bool pause, bool isHome) {
    auto* popup = dynamic_cast<Popup_Pause*>(PreparePopup(popup_Pause, "Popup/Popup_Pause"));
    if (!popup) return;
    popup->isPopupPause = isPopupPause;
    popup->isPause = pause;
    popup->isHome = isHome;
    popup->Show();
}

void GUIManager::ShowPopup_SelectAbility() {
    if (PopupBase* popup = PreparePopup(popup_SelectAbility, "Popup/Popup_SelectAbility"))
        popup->Show();
}

void GUIManager::ShowPopup_EndGame(float delay, int idCharKillBy) {
    // Created now and not when the delay ends, so that the dayEnded handler, which runs after this
    // one, finds a popup to write the day into.
    auto* popup = dynamic_cast<Popup_EndGame*>(PreparePopup(popup_EndGame, "Popup/Popup_EndGame"));
    if (!popup) return;
    popup->idAttacker = idCharKillBy;
    // Kept switched off until the timer shows it, including when it is being reused and was still
    // open.
    popup->gameObject()->SetActive(false);
    ClosePausePopup();
    CloseRevivePopup();
    if (indicatorCanvas) indicatorCanvas->SetActive(false);
    // The timer holds a reference and not a pointer: if the popup is gone when the delay ends,
    // nothing opens.
    Ref<PopupBase> shown = popup_EndGame;
    Timer::Schedule(this, delay, [shown] {
        if (PopupBase* p = shown.get()) p->Show();
    });
}

void GUIManager::ShowPopup_Offer(bool /*isBackHome*/) {
    const std::vector<int32_t> candidates = SkinOffer::Candidates();
    if (candidates.empty()) return;
    PopupBase* popup = PreparePopup(popup_Offer, "Popup/Popup_Offer");
    if (!popup) return;
    // The list is not empty here, so the draw has a valid range. The choice is stored before Show,
    // so it is already set when the popup opens.
    idSkinOffer =
        candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    popup->OnClosed = [this] { HidePlayerModel(false); };
    popup->Show();
    HidePlayerModel(true);
}

void GUIManager::ShowPopup_UnlockZombieCity() {
    PopupBase* popup = PreparePopup(popup_UnlockZombieCity, "Popup/Popup_UnlockZombieCity");
    if (!popup) return;
    popup->OnClosed = [this] { HidePlayerModel(false); };
    popup->Show();
    HidePlayerModel(true);
}

void GUIManager::ShowPopup_ShareImage() {
    if (PopupBase* popup = PreparePopup(popup_ShareImage, "Popup/Popup_ShareImage")) popup->Show();
}

void GUIManager::ShowPopup_Rate() {
    if (auto* popup = dynamic_cast<Popup_Rate*>(PreparePopup(popup_Rate, "Popup/Popup_Rate")))
        popup->Show();
}

void GUIManager::ReloadShopTips(bool play) {
    FormGamePlay* form = formGamePlay.get();
    GameManager* gm = GameManager::instance.get();
    if (!form || !gm || !DataLoader::gameSave) return;
    const GameSave& save = *DataLoader::gameSave;
    // A negative best weapon counts as 0, so the first weapon considered is number 1. With best at
    // 2 the tip looks at weapon 3, and shows if that exists and either can be had for videos or
    // costs no more than the gold held.
    auto best = static_cast<size_t>(std::max(DataLoader::idWeaponBest, 0));
    bool weaponTip =
        best + 1 < gm->listWeapon.size() && (gm->listWeapon[best + 1].amountVideoAds > 0 ||
                                             gm->listWeapon[best + 1].costUnlock <= save.gold);
    // Looks at skin 1 alone, whatever the prices of later skins; a list with fewer than two skins
    // shows no tip.
    bool skinTip = gm->listCharSkin.size() > 1 && save.gold >= gm->listCharSkin[1].costUnlock;
    auto apply = [play](GameObject* tip, bool shown) {
        if (!tip) return;
        tip->SetActive(shown);
        if (TweenScale* pop = tip->GetComponent<TweenScale>(); pop && play) pop->PlayAToZ();
    };
    apply(form->obj_Weapon_Tip.get(), weaponTip);
    apply(form->obj_CharSkin_Tip.get(), skinTip);
}
