// Shows the simulated network's ads over the kit's sample menu in a real
// window and writes one frame as a PNG, so that their look can be judged:
//   xvfb-run -a -s "-screen 0 1080x2400x24" ad_look 540x960 rewarded /tmp/ad.png
// Views: banner, interstitial (1 s in, before its close button),
// interstitial-closable (3.5 s in), rewarded (2 s in), rewarded-done (the
// reward earned).
#include <filesystem>
#include <memory>
#include <string>

#include "../screens/KitSample.h"
#include "LookWindow.h"
#include "kit/ScreenKit.h"
#include "persistence/DataLoader.h"
#include "persistence/SaveDate.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Canvas.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"

#ifndef ARENA_CONTENT_DIR
#define ARENA_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    LookWindow::Args args;
    if (!LookWindow::ReadArgs(
            argc, argv,
            "usage: ad_look WIDTHxHEIGHT banner|interstitial|interstitial-closable|"
            "rewarded|rewarded-done OUT.png",
            args))
        return 2;
    const std::string& view = args.view;
    constexpr int kShowAt = 150;  // initialised and loaded by then
    int seconds = view == "interstitial"            ? 1
                  : view == "interstitial-closable" ? 4
                  : view == "rewarded"              ? 2
                  : view == "rewarded-done"         ? 6
                                                    : 0;
    const int shotFrame = kShowAt + seconds * 60;
    std::string data = (std::filesystem::temp_directory_path() / "ad_look").string();
    std::filesystem::create_directories(data);
    Application::SetDataPath(data);
    Application::SetContentPath(ARENA_CONTENT_DIR);
    AdNetworkBehaviour always;
    always.fillRate = 1;
    AdNetwork::SetBehaviour(always);

    Engine engine;
    if (!LookWindow::Open(engine, "ad_look", args, shotFrame, ARENA_CONTENT_DIR)) return 1;

    GameObject* canvas = ScreenKit::CreateCanvas("Canvas")->gameObject();
    LookWindow::AddArena(canvas);
    KitSample::BuildMenu(canvas);
    DataLoader::gameSave = std::make_shared<GameSave>();
    DataLoader::gameSave->timeShowInter = SaveDate::Format(SaveDate::Make(2020, 1, 1));
    GameObject::Create("MaxManager")->AddComponent<MaxManager>();
    GameObject::Create("IronsourceServices")->AddComponent<IronsourceServices>();

    for (int frame = 0; frame <= shotFrame; ++frame) {
        if (frame == 2) IronsourceServices::me->OnCallShowBannerPlaceName("");
        if (frame == kShowAt && view.rfind("interstitial", 0) == 0)
            IronsourceServices::me->OnCallShowInterstitialAdsPlace("Reopen", {}, {}, {}, {});
        if (frame == kShowAt && view.rfind("rewarded", 0) == 0)
            IronsourceServices::me->OnCallShowVideo("", "X3 Gold", {}, {}, {});
        engine.Frame(1.0 / 60);
    }
    engine.NotifyQuit();
    DataLoader::gameSave.reset();
    return 0;
}
