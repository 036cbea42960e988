// Plays three arena matches in a window, opens the share popup from the
// results of each, shares the third scene's picture twice and writes the
// popup, with its three kept pictures, as a PNG:
//   xvfb-run -a -s "-screen 0 1200x2400x24" share_look 540x960 share /tmp/share.png
// The shared picture is written where the game writes it
// ($XDG_CACHE_HOME/arena/shared_img.png); opening it is only logged here.
// Views: share (the newest picture), oldest (browsed back to the first).
#include <cstdio>
#include <string>

#include "LookGame.h"
#include "LookWindow.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "scenes/MatchScene.h"
#include "scenes/ScreenScene.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_ShareImage.h"

namespace {
constexpr int kScenes = 3;
constexpr int kMaxFrames = 6000;
}  // namespace

int main(int argc, char** argv) {
    LookWindow::Args args;
    if (!LookWindow::ReadArgs(argc, argv, "usage: share_look WIDTHxHEIGHT share|oldest OUT.png",
                              args))
        return 2;
    LookGame game("share_look", ARENA_CONTENT_DIR);
    if (!game.ok()) return 1;
    int result = 1;
    {
        Engine engine;
        if (!LookWindow::Open(engine, "share_look", args, -1, ARENA_CONTENT_DIR)) return 1;
        Device::SetUrlOpener([](const std::string& url) { Debug::Log("would open " + url); });
        MatchScene::Register();
        ScreenScene::Register();
        SceneManager::LoadScene(ScreenScene::kStartUpScene);
        int scenes = 0, since = 0;
        GUIManager* seen = nullptr;
        for (int frame = 0; frame < kMaxFrames; ++frame, ++since) {
            GUIManager* gui = GUIManager::instance.get();
            if (gui != seen) {
                seen = gui;
                since = 0;
            }
            if (gui && gui->formGamePlay) {
                // A match: start, fall, the results, then the share popup.
                if (since == 400) gui->formGamePlay->BtnStart();
                if (since == 460) {
                    // The second match is lost, the others won.
                    if (scenes == 1) {
                        gui->playerInstance->Hp = 0;
                        gui->playerInstance->idCharKillBy = 1;
                        GameManager::instance->StopGameByPlayerDead();
                    } else {
                        GameManager::instance->stopGameByWin();
                    }
                }
                auto* results = dynamic_cast<Popup_EndGame*>(gui->popup_EndGame.get());
                if (since == 540 && results) results->BtnShare();
                auto* share = dynamic_cast<Popup_ShareImage*>(gui->popup_ShareImage.get());
                if (since == 600 && share) {
                    if (++scenes < kScenes) {
                        share->Btn_Close();
                        SceneManager::LoadScene(GUIManager::FormName(FormUI::FormGamePlay_0));
                        // The next scene's screen manager may sit where this one did.
                        since = -1;
                    } else {
                        share->Btn_NativeShare();
                    }
                }
                if (scenes == kScenes && share) {
                    if (since == 620) share->Btn_NativeShare();
                    if (args.view == "oldest" && since == 630)
                        while (share->indexImg > 0) share->Btn_BackImg();
                    if (since == 660) engine.GetSystem<SdlBackend>()->RequestScreenshot(args.out);
                    if (since == 662) {
                        result = 0;
                        break;
                    }
                }
            }
            engine.Frame(1.0 / 60);
        }
        engine.NotifyQuit();
    }
    if (result != 0)
        std::fprintf(stderr, "share_look: the share popup never came up three times\n");
    return result;
}
