// Shows the real screens of the first arena in a window and writes one
// frame as a PNG, so that they can be judged by eye:
//   xvfb-run -a -s "-screen 0 1200x2400x24" screens_look 540x960 menu /tmp/menu.png
// Views: menu, hud (a match under way), texts (a kill and size-up text), loading (the loading
// screen), popup (the weapon popup over the menu), revive (the revive popup), city (Zombie City's
// scene, reached through the menu's entry once unlocked: its first day's countdown), upgrades (a
// later day's upgrade panel, one card at its maximum), running (a later day under way, with two
// shields), bite (the same, a fifth of a second after a zombie's bite broke a shield), unlock
// (the unlock popup over the menu), crowd (a match on the crowded third map), results (the
// results after a fall), dayz (the menu with the Day Z entry open).
#include <cstdio>
#include <memory>
#include <string>

#include "LookGame.h"
#include "LookWindow.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "scenes/MatchScene.h"
#include "scenes/ScreenScene.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "zombie_city/FormZombieCity.h"

int main(int argc, char** argv) {
    LookWindow::Args args;
    if (!LookWindow::ReadArgs(argc, argv,
                              "usage: screens_look WIDTHxHEIGHT "
                              "menu|hud|texts|loading|popup|revive|city|upgrades|running|bite|"
                              "unlock|crowd|results|dayz OUT.png",
                              args))
        return 2;
    const std::string& view = args.view;
    constexpr int kMenuUp = 360;
    const bool running = view == "running" || view == "bite";
    const bool city = view == "city" || view == "upgrades" || running;
    const bool played = view == "crowd" || view == "results";
    const int kFrame = kMenuUp + (running           ? 900
                                  : played          ? 420
                                  : city            ? 240
                                  : view == "dayz"  ? 100
                                  : view == "texts" ? 20
                                                    : 40);
    LookGame game("screens_look", ARENA_CONTENT_DIR);
    if (!game.ok()) return 1;
    if (view == "crowd") GameContent::instance().gameManager.idSurvival_Map = 2;
    {
        Engine engine;
        if (!LookWindow::Open(engine, "screens_look", args, kFrame, ARENA_CONTENT_DIR)) return 1;
        MatchScene::Register();
        ScreenScene::Register();
        SceneManager::LoadScene(ScreenScene::kStartUpScene);
        for (int frame = 0; frame <= kFrame; ++frame) {
            if (frame == kMenuUp) {
                GUIManager& gui = *GUIManager::instance;
                if (view == "hud" || view == "texts" || played) gui.formGamePlay->BtnStart();
                if (view == "loading") gui.OpenLoading();
                if (view == "popup") gui.ShowPopup_Weapon();
                if (view == "revive") gui.ShowPopup_Revive();
                if (view == "unlock") gui.ShowPopup_UnlockZombieCity();
                if (view == "dayz") {
                    DataLoader::gameSave->unlockZombieCity = true;
                    DataLoader::gameSave->daysPlayed = 2;
                }
                if (city) {
                    GameSave& save = *DataLoader::gameSave;
                    save.unlockZombieCity = true;
                    if (view != "city") {
                        save.playTime_ZombieCity = 1;
                        save.gold = 20;
                        save.updateProperty = {2, 6, 1, 0};
                        save.zombie_level_old = 3;
                    }
                    gui.formGamePlay->BtnZombieCity(false);
                }
            }
            // The player's label is placed by then, as in play.
            if (view == "texts" && frame == kMenuUp + 10) {
                GUIManager::instance->ShowTextWhenKill(2);
                GUIManager::instance->ShowTextWhenSizeUp();
            }
            if (view == "results" && frame == kMenuUp + 60) {
                GUIManager::instance->playerInstance->Hp = 0;
                GUIManager::instance->playerInstance->idCharKillBy = 1;
                GameManager::instance->StopGameByPlayerDead();
            }
            // The ability offer closes to show the panel; the running view then plays.
            if (view != "city" && city && frame == kMenuUp + 200)
                if (PopupBase* offer = GUIManager::instance->popup_SelectAbility.get())
                    offer->Close(true);
            if (running && frame == kMenuUp + 400)
                if (auto* form = GUIManager::instance->formZombieCity.get()) form->BtnPlayGame();
            if (view == "bite" && frame == kFrame - 12) {
                GUIManager& gui = *GUIManager::instance;
                if (gui.playerInstance && gui.listAllChar.size() > 1)
                    gui.playerInstance->ReceiveDamage(gui.listAllChar[1].get(), 1);
            }
            engine.Frame(1.0 / 60);
        }
        engine.NotifyQuit();
    }
    return 0;
}
