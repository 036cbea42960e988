/*
 * Runs the rating popup on top of the save. Show clears the stars and writes a rating of 0 at
 * once, BtnStar keeps the choice in idStarRate, and BtnOk is what stores it. Closing by BtnClose
 * writes nothing, so the 0 from Show stays.
 */
#include "screens/Popup_Rate.h"

#include <string>

#include "match/GameManager.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "persistence/SoundSwitch.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "screens/Card_Star.h"

namespace {
// The rating of the place the player is in: Zombie City's or the arena's.
int32_t* PlaceRating() {
    // The result points into the save, so a write through it still needs SaveGame; it is null
    // without a save. Any mode but Zombie City uses the arena's rating.
    GameSave* save = Save();
    if (!save) return nullptr;
    return save->idMode == GameModeId::ZombieCity ? &save->starRate_Zombie : &save->starRate;
}
}  // namespace

void Popup_Rate::Show() {
    PopupBase::Show();
    for (size_t i = 0; i < listStar.size(); ++i)
        if (Card_Star* star = listStar[i].get()) {
            star->idCard = int(i);
            star->SetOn(false);
        }
    idStarRate = -1;
    ShowSure(false);
    if (int32_t* rating = PlaceRating()) {
        *rating = 0;
        DataLoader::SaveGame();
    }
}

void Popup_Rate::ShowSure(bool enabled) {
    if (GameObject* on = obj_BtnSureOn.get()) on->SetActive(enabled);
    if (GameObject* off = obj_BtnSureOff.get()) off->SetActive(!enabled);
}

void Popup_Rate::BtnStar(Card_Star& card) {
    PlayIfSoundOn(audio_Click);
    idStarRate = card.idCard;
    ShowSure(true);
    // A press on card 2 lights cards 0, 1 and 2 and darkens 3 and 4.
    for (size_t i = 0; i < listStar.size(); ++i)
        if (Card_Star* star = listStar[i].get()) star->SetOn(int(i) <= card.idCard);
}

void Popup_Rate::BtnOk() {
    PlayIfSoundOn(audio_Click);
    if (int32_t* rating = PlaceRating()) *rating = idStarRate;
    // Stars count from 0, so this means the fourth or fifth (3 or 4).
    if (idStarRate > 2) {
        if (GameSave* save = Save()) save->starRate = save->starRate_Zombie = idStarRate;
        if (const GameManager* gm = GameManager::instance.get())
            if (const std::string& page = gm->store.Page(gm->isIOS); !page.empty())
                Device::OpenURL(page);
    }
    DataLoader::SaveGame();
    Close(true);
}

void Popup_Rate::BtnClose() {
    PlayIfSoundOn(audio_Click);
    Close(true);
}
