#pragma once

#include <cstdint>

class GameMode_Save;
class GameSave;

// The loaded save record (DataLoader::gameSave); null before LoadData.
GameSave* Save();

// The mode being played (GameSave::idMode); Survival before a save is loaded.
int32_t CurrentMode();

// The record of mode `idMode` (a GameModeId) in the loaded save, or null
// when no save is loaded or it holds no record for that mode.
GameMode_Save* ModeRecord(int32_t idMode);
