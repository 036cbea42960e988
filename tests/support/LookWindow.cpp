/*
 * Turns a look tool's command line into a window with a screenshot order, and can fill a canvas
 * with a checkered backdrop. ReadArgs fills the Args that Open hands to the SDL backend, and Open
 * moves the finished backend into the engine.
 */
#include "LookWindow.h"

#include <cstdio>
#include <memory>

#include "kit/ScreenKit.h"
#include "platform/PlatformSystems.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureFactory.h"
#include "platform/ui/Image.h"

bool LookWindow::ReadArgs(int argc, char** argv, const char* usage, Args& args) {
    // The program name counts too, hence four. "800x600" converts two numbers and passes, while
    // "800" converts one and ends in the usage line.
    if (argc != 4 || std::sscanf(argv[1], "%dx%d", &args.width, &args.height) != 2) {
        std::fprintf(stderr, "%s\n", usage);
        return false;
    }
    args.view = argv[2];
    args.out = argv[3];
    return true;
}

bool LookWindow::Open(Engine& engine, const char* tool, const Args& args, int shotFrame,
                      const std::string& contentPath) {
    SdlBackend::Options options;
    options.width = args.width;
    options.height = args.height;
    options.contentPath = contentPath;
    options.screenshotPath = args.out;
    options.screenshotFrame = shotFrame;
    std::string error;
    auto backend = SdlBackend::Create(options, error);
    // A failed backend returns before the engine is touched, so no system has been added then.
    if (!backend) {
        std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
        return false;
    }
    engine.AddSystem(std::move(backend));
    InstallPlatformSystems(engine);
    Device::SetUrlOpener(nullptr);  // a look tool logs addresses, never opens a browser
    return true;
}

void LookWindow::AddArena(GameObject* canvas) {
    auto* arena = ScreenKit::Fill(canvas, "Arena")->AddComponent<Image>();
    arena->sprite = Sprite::Create(TextureFactory::Checks(
        Color::FromBytes(120, 170, 110), Color::FromBytes(200, 200, 190), 12, 256));
}
