// Shows the end-of-match and revive popups in a real window over a stand-in
// arena and writes one frame as a PNG, so that their look can be judged:
//   xvfb-run -a -s "-screen 0 1200x2400x24" match_popup_look 540x960 killby /tmp/k.png
// Views: killby, lastman, lastmap (a win on the last map), zombie_lose,
// zombie_win, tutorial, revive, ability (no video ready: the grey take button), ability_switched,
// ability_novideo (after a press that found no video).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "LookWindow.h"
#include "kit/ScreenKit.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Canvas.h"
#include "screens/GUIManager.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_Revive.h"
#include "screens/Popup_SelectAbility.h"

namespace {
// Puts the save and the player into the state the chosen view needs, and must run before the popup
// is shown. A view not named here, such as lastman, keeps the common values set at the top and the
// save's default map.
void Stage(const std::string& view, GameSave& save, PlayerController& player) {
    auto& survival = (*save.gameMode)[1];
    player.point_gold = 12;
    player.topPlayerSurrvival = 7;
    player.Hp = 1;
    survival.top = 4;
    if (view == "lastmap") survival.idMap = 2;
    if (view == "killby") survival.idMap = 1;
    // The zombie views differ in health alone: 0 shows the lost day, 1 the won day.
    if (view == "zombie_lose" || view == "zombie_win") {
        save.idMode = 2;
        save.zombie_level = 7;
        player.Hp = view == "zombie_lose" ? 0 : 1;
    }
    if (view == "tutorial") save.idMode = -1;
    save.gold = 480;
}
}  // namespace

int main(int argc, char** argv) {
    LookWindow::Args args;
    if (!LookWindow::ReadArgs(
            argc, argv,
            "usage: match_popup_look WIDTHxHEIGHT "
            "killby|lastman|lastmap|zombie_lose|zombie_win|tutorial|revive|ability|"
            "ability_switched|ability_novideo OUT.png",
            args))
        return 2;
    const std::string& view = args.view;
    constexpr int kFrame = 80;  // 2.7 s: every delayed control is shown
    Engine engine;
    if (!LookWindow::Open(engine, "match_popup_look", args, kFrame)) return 1;
    std::string error;
    if (!GameContent::Load(Application::contentPath(), error)) {
        std::fprintf(stderr, "match_popup_look: %s\n", error.c_str());
        return 1;
    }
    const std::string data = std::filesystem::temp_directory_path() / "match_popup_look";
    std::filesystem::create_directories(data);
    StoredSettings::Open(data);
    DataLoader::gameSave = std::make_shared<GameSave>();
    DataLoader::gameSave->gameMode = GameMode_Save::Defaults();

    auto* gui = GameObject::Create("GUIManager")->AddComponent<GUIManager>();
    auto* player = GameObject::Create("Player")->AddComponent<PlayerController>();
    auto* killer = GameObject::Create("Leader_1")->AddComponent<PlayerController>();
    killer->namePlayer = "小红帽";
    killer->color = Color::FromBytes(235, 64, 52);
    gui->playerInstance = player;
    gui->listAllChar = {player, killer};
    Stage(view, *DataLoader::gameSave, *player);

    GameObject* canvas = ScreenKit::CreateCanvas("Canvas")->gameObject();
    LookWindow::AddArena(canvas);
    GameObject* popups = ScreenKit::Fill(canvas, "Popups");
    MatchPopupTemplates::RegisterMatchPopups();
    if (view == "revive") {
        auto* p = Instantiate(*Resources::Load("Popup/Popup_Revive"), popups->transform())
                      ->GetComponent<Popup_Revive>();
        p->Prepare(3, [] {});
        p->Show();
    } else if (view.rfind("ability", 0) == 0) {
        GameManager::instance = GameObject::Create("GameManager")->AddComponent<GameManager>();
        DataLoader::gameSave->idAbility_Cur_1 = 4;
        DataLoader::gameSave->idAbility_Cur_2 = 11;
        auto* p = Instantiate(*Resources::Load("Popup/Popup_SelectAbility"), popups->transform())
                      ->GetComponent<Popup_SelectAbility>();
        p->Show();
        if (view == "ability_switched") p->BtnChangeAbility();
        if (view == "ability_novideo") p->BtnSelectByVideoAds();
    } else {
        auto* p = Instantiate(*Resources::Load("Popup/Popup_EndGame"), popups->transform())
                      ->GetComponent<Popup_EndGame>();
        p->idAttacker = view == "killby" ? 1 : 0;
        p->zombieDay = DataLoader::gameSave->zombie_level;
        p->Show();
    }
    for (int frame = 0; frame <= kFrame; ++frame) engine.Frame(1.0 / 30);
    engine.NotifyQuit();
    return 0;
}
