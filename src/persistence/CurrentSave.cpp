/*
 * Reads the loaded save through DataLoader::gameSave; the pointers handed out are borrowed and
 * last only as long as that record and its mode list.
 */
#include "persistence/CurrentSave.h"

#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"

GameSave* Save() {
    return DataLoader::gameSave.get();
}

int32_t CurrentMode() {
    return DataLoader::gameSave ? DataLoader::gameSave->idMode : GameModeId::Survival;
}

GameMode_Save* ModeRecord(int32_t idMode) {
    GameSave* save = Save();
    if (!save || !save->gameMode || idMode < 0 || size_t(idMode) >= save->gameMode->size())
        return nullptr;
    return &(*save->gameMode)[size_t(idMode)];
}
