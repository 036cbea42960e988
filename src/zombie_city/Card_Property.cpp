/*
 * Spends saved gold on one more level of the card's property, then saves the result and has the
 * screen redraw from it.
 */
#include "zombie_city/Card_Property.h"

#include <string>

#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/Property.h"
#include "persistence/SoundSwitch.h"
#include "platform/audio/AudioSource.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"
#include "zombie_city/FormZombieCity.h"

void Card_Property::BtnUpdate() {
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui || !DataLoader::gameSave) return;
    GameSave& save = *DataLoader::gameSave;
    PlayIfSoundOn(gui->audio_Click);
    const auto index = static_cast<size_t>(type);
    if (type < 0 || index >= gm->listProperty.size() || index >= save.updateProperty.size()) return;
    // costs[level] is the price of going from `level` to `level` + 1. With five costs, levels 0 to
    // 4 can buy and level 5 is the maximum, so it returns here.
    const auto& costs = gm->listProperty[index].costUpgrade;
    int32_t& level = save.updateProperty[index];
    if (level < 0 || static_cast<size_t>(level) >= costs.size()) return;
    const int32_t price = costs[static_cast<size_t>(level)];
    if (save.gold < price) {
        gui->EffectShop();
        return;
    }
    gm->ChangeGold(-price, "Upgrade_Property", true);
    // `level` is a reference into the save, so this must come before SaveGame, the event and the
    // redraw, which all need the new level.
    ++level;
    DataLoader::SaveGame();
    if (FireBaseManager* fb = FireBaseManager::me.get())
        fb->post_event_zombie_upgrade(std::string(PropertyNames[index]), level);
    if (FormZombieCity* form = gui->formZombieCity.get()) form->ReloadUpgrade();
}
