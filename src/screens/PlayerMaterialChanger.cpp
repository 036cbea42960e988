/*
 * Steps a colour index one place either way, wraps it round the palette and hands it to the player
 * and the save. Both buttons go through Step, which decides whether a change is allowed, and then
 * ChangeMat, which wraps and applies.
 */
#include "screens/PlayerMaterialChanger.h"

#include "match/FighterMaterials.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "screens/GUIManager.h"

void PlayerMaterialChanger::leftButton() {
    Step(-1);
}

void PlayerMaterialChanger::rightButton() {
    Step(1);
}

void PlayerMaterialChanger::Step(int32_t delta) {
    const GameSave* save = DataLoader::gameSave.get();
    if (!save) return;
    const auto& skins = GameContent::instance().listCharSkin;
    // A skin whose idMaterial is 0 or more brings its own colour, so the index must not move. An
    // id outside the list doesn't block the step.
    if (save->idCharSkin >= 0 && static_cast<size_t>(save->idCharSkin) < skins.size() &&
        skins[static_cast<size_t>(save->idCharSkin)].idMaterial >= 0)
        return;
    currentIndex += delta;
    ChangeMat();
}

void PlayerMaterialChanger::ChangeMat() {
    const int32_t count = static_cast<int32_t>(FighterMaterials::Palettes().listColorsChar.size());
    if (count == 0) return;
    // With 5 colours, right from 4 gives 5 and wraps to 0; left from 0 gives -1 and wraps to 4.
    if (currentIndex > count - 1) currentIndex = 0;
    if (currentIndex < 0) currentIndex = count - 1;
    if (GUIManager* gui = GUIManager::instance.get(); gui && gui->playerInstance) {
        gui->playerInstance->idMaterial = currentIndex;
        gui->playerInstance->ChangeMaterial(false, -99);
    }
    if (DataLoader::gameSave) {
        DataLoader::gameSave->idMaterial = currentIndex;
        DataLoader::SaveGame();
    }
}
