#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Data_AI.h"
#include "persistence/Data_Ability.h"
#include "persistence/Data_Boss.h"
#include "persistence/Data_CharSkin.h"
#include "persistence/Data_ListLevel.h"
#include "persistence/Data_Map.h"
#include "persistence/Data_Property.h"
#include "persistence/GameManagerSettings.h"
#include "persistence/ModelData.h"
#include "persistence/PictureData.h"
#include "persistence/TextureData.h"
#include "persistence/WeaponData.h"

// The game's design content, read from content/game.json and validated once
// at start. `instance()` is the one shared copy; it is mutable because the
// game changes a few design values while it runs (weapon skin 0 takes the
// player's colours). Main thread only.
class GameContent {
  public:
    GameManagerSettings gameManager;
    std::vector<WeaponData> listWeapon;
    std::vector<Data_Map> listMap;
    std::vector<Data_AI> listDataAI;
    std::vector<Data_ListLevel> listDataLevel;  // one per city
    std::vector<Data_Boss> listDataBoss;
    std::vector<Data_CharSkin> listCharSkin;
    std::vector<Data_Ability> listAbility;
    std::vector<Data_Property> listProperty;  // exactly four, in `Property` order

    // Procedural assets by name; records refer to them by these names.
    std::map<std::string, ModelData, std::less<>> models;
    std::map<std::string, TextureData, std::less<>> textures;
    std::map<std::string, PictureData, std::less<>> pictures;

    static GameContent& instance();

    // Reads `<contentDir>/game.json`, validates it and, only when both
    // succeed, replaces `instance()`. On failure returns false and `error`
    // names the file, the field as a JSON path and the broken rule, e.g.
    // "content/game.json: $.listMap[2].maxAI: must be at least 2".
    static bool Load(const std::string& contentDir, std::string& error);

    // Null when no asset has that name.
    const ModelData* FindModel(std::string_view name) const;
    const TextureData* FindTexture(std::string_view name) const;
    const PictureData* FindPicture(std::string_view name) const;

    // The level played at `zombie_level`: day (level % MAX_DAY) of city
    // (level / MAX_DAY). Null outside the lists.
    const Data_Level* LevelAt(int zombie_level) const;
};
