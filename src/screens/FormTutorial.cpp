/*
 * Waits half a second, records the tutorial as completed in the save, selects Survival mode and
 * sends the player to the current map's form.
 */
#include "screens/FormTutorial.h"

#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "persistence/SaveDate.h"
#include "screens/GUIManager.h"

void FormTutorial::Show() {
    FormBase::Show();
    StartSequence(PassOn());
}

Sequence FormTutorial::PassOn() {
    co_await Wait(0.5f);
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui || !DataLoader::gameSave) co_return;
    GameSave& save = *DataLoader::gameSave;
    save.isTutCompleted = true;
    save.timeCompletedTutorial = SaveDate::NowText();
    save.idMode = GameModeId::Survival;
    gm->isStartBigger = true;
    // Saved before the form change, which ends this scene.
    DataLoader::SaveGame();
    gui->ChangeForm(gm->CurrentMap().formUI);
}
