/*
 * Plays the start of one Survival match without a player and prints the fighters as a table. The
 * scene load and a few engine frames bring up the managers and the save, the save is then pointed
 * at the wanted mode and map, and only after that is the match started and read back.
 */
#include "app/MatchDump.h"

#include <string>

#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/DesignList.h"
#include "persistence/FormUI.h"
#include "persistence/GameModeId.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "screens/GUIManager.h"

int MatchDump::Run(Engine& engine, int map, std::FILE* out) {
    const std::string scene = "FormGamePlay_" + std::to_string(map);
    // The load takes effect during the frames run below; they end early once the save and the game
    // manager are both there.
    SceneManager::LoadScene(scene);
    // The swap, then the managers' start-up (the save is loaded there).
    for (int i = 0; i < 3 && !(DataLoader::isLoaded && GameManager::instance); ++i)
        engine.Frame(1.0 / 60.0);
    // Fetched only after those frames, since the managers come up during them.
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (SceneManager::activeSceneName() != scene || !gm || !gui || !DataLoader::gameSave) {
        std::fprintf(stderr, "arena: cannot set up a match on %s\n", scene.c_str());
        return 1;
    }
    GameSave& save = *DataLoader::gameSave;
    // Mode and map are written before StartGame so that the match is set up from them.
    save.idMode = GameModeId::Survival;
    if (GameMode_Save* survival = ModeRecord(GameModeId::Survival)) survival->idMap = map;
    gm->StartGame();
    gm->PlayGame();
    std::fprintf(out, "%s: %zu fighters, %d waiting\n", scene.c_str(), gui->listAllChar.size(),
                 gm->amountAIWait);
    std::fprintf(out, "%-3s %-14s %-6s %-18s %-12s %-5s %-5s %s\n", "id", "name", "colour", "rgb",
                 "weapon", "skin", "level", "start (x, z)");
    for (const auto& ref : gui->listAllChar) {
        // An empty reference is skipped, so the count in the heading can exceed the rows printed.
        const CharacterBase* f = ref.get();
        if (!f) continue;
        const Color c = f->color;
        // The conversion truncates: a channel of 0.5 gives 127.5 and prints as 127.
        std::string rgb = std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) +
                          "," + std::to_string(int(c.b * 255));
        // A fighter whose gun has no design row still gets its line, with the weapon column blank.
        const WeaponData* held = DesignAt(gm->listWeapon, f->idGun, "weapon");
        const std::string weapon = held ? held->nameWeapon : "";
        Vector3 p = f->transform()->position();
        std::fprintf(out, "%-3d %-14s %-6d %-18s %-12s %-5d %-5d (%.1f, %.1f)\n", f->idChar,
                     f->namePlayer.c_str(), f->idMaterial, rgb.c_str(), weapon.c_str(), f->idSkin,
                     f->level, p.x, p.z);
    }
    return 0;
}
