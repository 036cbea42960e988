/*
 * Sends the player straight on to another form: the arena of the saved survival map once the
 * tutorial is completed, otherwise the tutorial.
 */
#include "screens/FormMainMenu.h"

#include <algorithm>

#include "match/GameManager.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "platform/ui/TweenAlpha.h"
#include "screens/GUIManager.h"

void FormMainMenu::Show() {
    FormBase::Show();
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui || !DataLoader::gameSave) return;
    gm->isFirstOpen_FormMainMenu = true;
    GameSave& save = *DataLoader::gameSave;
    if (save.isTutCompleted) {
        // Only a leftover tutorial mode is replaced; another saved mode is kept.
        if (save.idMode == GameModeId::Tutorial) save.idMode = GameModeId::Survival;
        const GameMode_Save* survival = ModeRecord(GameModeId::Survival);
        int32_t map = survival ? survival->idMap : 0;
        // A negative map becomes 0, and one past the end of listMap falls back to FormGamePlay_0.
        auto index = static_cast<size_t>(std::max(map, 0));
        gui->ChangeForm(index < gm->listMap.size() ? gm->listMap[index].formUI
                                                   : FormUI::FormGamePlay_0);
        return;
    }
    save.idMode = GameModeId::Tutorial;
    DataLoader::SaveGame();
    if (TweenAlpha* cover = gui->twn_FakeLoading.get()) cover->duration = 8;
    gui->ChangeForm(FormUI::FormTutorial);
}
