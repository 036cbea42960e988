#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "app/MatchDump.h"
#include "match/MatchScene.h"
#include "persistence/GameContent.h"
#include "platform/PlatformSystems.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/device/Device.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StoredSettings.h"
#include "screens/ScreenScene.h"

#ifndef ARENA_CONTENT_DIR
#define ARENA_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    std::string error;
    auto cl = CommandLine::Parse(argc, argv, error);
    if (!cl) {
        std::fprintf(stderr, "arena: %s\nrun 'arena --help' for the options\n", error.c_str());
        return 2;
    }
    if (cl->help) {
        std::printf("%s", CommandLine::Usage().c_str());
        return 0;
    }
    std::string data = DataFolder::Resolve("arena", cl->dataDir);
    Application::SetDataPath(data);
    Application::SetContentPath(cl->content.empty() ? ARENA_CONTENT_DIR : cl->content);
    Debug::OpenLogFile(data + "/arena.log");
    if (!cl->platform.empty()) Device::SetPlatform(*ParsePlatform(cl->platform));
    Device::LoadIdentity(data);
    StoredSettings::Open(data);
    if (cl->seed) Random::InitState(*cl->seed);
    // Content the game cannot run with stops it before the first scene.
    if (!GameContent::Load(Application::contentPath(), error) ||
        !MatchScene::CheckLayouts(Application::contentPath(), error)) {
        std::fprintf(stderr, "arena: %s\n", error.c_str());
        Debug::LogError(error);
        StoredSettings::Close();
        Debug::CloseLogFile();
        return 3;
    }

    RunStats stats;
    {
        Engine engine;
        if (cl->headless) {
            engine.AddSystem(std::make_unique<HeadlessBackend>());
        } else {
            SdlBackend::Options window;
            window.width = cl->windowWidth;
            window.height = cl->windowHeight;
            window.fullscreen = cl->fullscreen;
            window.fontPath = cl->font;
            window.contentPath = Application::contentPath();
            window.screenshotPath = cl->screenshot;
            if (!cl->screenshot.empty()) window.screenshotFrame = *cl->frames;
            auto backend = SdlBackend::Create(window, error);
            if (!backend) {
                bool noDisplay = error.rfind("no display", 0) == 0;
                std::fprintf(stderr, "arena: %s%s\n", error.c_str(),
                             noDisplay ? "; run with --headless, or under xvfb-run -a" : "");
                StoredSettings::Close();
                Debug::CloseLogFile();
                return 1;
            }
            engine.AddSystem(std::move(backend));
        }
        InstallPlatformSystems(engine);
        MatchScene::Register();
        if (cl->dumpMatch) {
            int code = MatchDump::Run(engine, *cl->dumpMatch, stdout);
            engine.NotifyQuit();
            StoredSettings::Close();
            Debug::CloseLogFile();
            return code;
        }
        ScreenScene::Register();
        std::string first = cl->scene.empty() ? ScreenScene::kStartUpScene : cl->scene;
        if (!SceneManager::IsRegistered(first)) {
            std::fprintf(stderr, "arena: no scene named %s\n", first.c_str());
            StoredSettings::Close();
            Debug::CloseLogFile();
            return 2;
        }
        SceneManager::LoadScene(first);
        stats = MainLoop::Run(engine, cl->fast, cl->seconds, cl->frames);
        engine.NotifyQuit();
    }
    StoredSettings::Close();
    std::printf("simulated %lld frames and %llu fixed steps (%.2f s)\n",
                static_cast<long long>(stats.frames),
                static_cast<unsigned long long>(stats.fixedSteps), stats.simulatedSeconds);
    Debug::CloseLogFile();
    return 0;
}
