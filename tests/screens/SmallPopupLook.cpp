// Shows the pause, rating, dialog and rank-up popups and the touch-to-resume
// layer in a real window over a stand-in arena and writes one frame as a
// PNG, so that their look can be judged:
//   xvfb-run -a -s "-screen 0 1200x2400x24" small_popup_look 540x960 rate /tmp/r.png
// Views: settings_home, settings_match, pause_city, pause_city_none, cheat,
// rate, dialog, rankup, touch.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "LookWindow.h"
#include "kit/ScreenKit.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "screens/Card_Star.h"
#include "screens/GUIManager.h"
#include "screens/Popup_Dialog.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_RankUp.h"
#include "screens/Popup_Rate.h"
#include "screens/SmallPopupTemplates.h"
#include "screens/TouchToResume.h"

namespace {
// Makes a copy of the template stored under path as a child of popups and returns its T component.
// The loaded template is dereferenced at once, so the path must be registered by then; main calls
// SmallPopupTemplates::Register before Stage for that.
template <class T>
T* Open(const char* path, GameObject* popups) {
    return Instantiate(*Resources::Load(path), popups->transform())->GetComponent<T>();
}

// Puts the popup that view names under popups. Settings and pause pages are matched by prefix:
// settings_match leaves both flags false, settings_home and cheat set isHome alone, and the
// pause_city views set isPopupPause alone. Flags and texts are filled in before Show; the star is
// pressed on the popup once it is open.
void Stage(const std::string& view, GameObject* popups) {
    if (view.rfind("settings", 0) == 0 || view.rfind("pause", 0) == 0 || view == "cheat") {
        auto* p = Open<Popup_Pause>("Popup/Popup_Pause", popups);
        p->isPopupPause = view.rfind("pause", 0) == 0;
        p->isHome = view == "settings_home" || view == "cheat";
        p->Show();
    } else if (view == "rate") {
        auto* p = Open<Popup_Rate>("Popup/Popup_Rate", popups);
        p->Show();
        // listStar counts from 0, so this lights four stars.
        p->BtnStar(*p->listStar[3]);
    } else if (view == "dialog") {
        auto* p = Open<Popup_Dialog>("Popup/Popup_Dialog", popups);
        p->txt_Title->text = "提示";
        p->txt_Content->text = "确定要离开吗?";
        p->Show();
    } else if (view == "rankup") {
        auto* p = Open<Popup_RankUp>("Popup/Popup_RankUp", popups);
        p->txt_Unlock->text = "解锁新武器!";
        p->Show();
    } else {
        // Also reached by a view name that no branch above matches. The pause is set because the
        // layer's button acts only while the game is paused.
        GUIManager::isPause = true;
        TouchToResume::Create(popups)->SetActive(true);
    }
}
}  // namespace

int main(int argc, char** argv) {
    LookWindow::Args args;
    if (!LookWindow::ReadArgs(argc, argv,
                              "usage: small_popup_look WIDTHxHEIGHT "
                              "settings_home|settings_match|pause_city|pause_city_none|cheat|"
                              "rate|dialog|rankup|touch OUT.png",
                              args))
        return 2;
    const std::string& view = args.view;
    constexpr int kFrame = 40;  // the popups have popped in
    Engine engine;
    if (!LookWindow::Open(engine, "small_popup_look", args, kFrame)) return 1;
    std::string error;
    if (!GameContent::Load(Application::contentPath(), error)) {
        std::fprintf(stderr, "small_popup_look: %s\n", error.c_str());
        return 1;
    }
    const std::string data = std::filesystem::temp_directory_path() / "small_popup_look";
    std::filesystem::create_directories(data);
    StoredSettings::Open(data);
    DataLoader::gameSave = std::make_shared<GameSave>();
    DataLoader::gameSave->gameMode = GameMode_Save::Defaults();

    DataLoader::gameSave->isSound = true;
    // The folder under the temp directory outlives a run, so the value is written each time; the
    // save above starts out new.
    StoredSettings::SetInt("Vibrate", 0);
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::instance = gm;
    gm->isCheatGold = view == "cheat";
    // pause_city gets ability 1 and every other view 0, which is all that sets pause_city apart
    // from pause_city_none.
    gm->ability_Cur = view == "pause_city" ? 1 : 0;
    DataLoader::gameSave->idAbility_Cur = 1;
    GameObject::Create("GUIManager")->AddComponent<GUIManager>();

    GameObject* canvas = ScreenKit::CreateCanvas("Canvas")->gameObject();
    LookWindow::AddArena(canvas);
    GameObject* popups = ScreenKit::Fill(canvas, "Popups");
    SmallPopupTemplates::Register();
    Stage(view, popups);
    // Runs 41 frames, numbered 0 to 40, so that the frame number handed to LookWindow::Open is
    // still reached; frame 40 comes 40/30, about 1.3, seconds after the first.
    for (int frame = 0; frame <= kFrame; ++frame) engine.Frame(1.0 / 30);
    engine.NotifyQuit();
    return 0;
}
