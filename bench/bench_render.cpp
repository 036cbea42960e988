// Frames of the first arena in a real window under software GL at 540 x 960:
// a new player's first match (the tutorial hands straight over to it), with
// its city, fighters, indicators and HUD.
// Without DISPLAY it starts its own Xvfb; with no X server at all it says
// so and skips.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "match/MatchScene.h"
#include "persistence/GameContent.h"
#include "platform/PlatformSystems.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/UISystem.h"
#include "screens/ScreenScene.h"

#ifndef ARENA_CONTENT_DIR
#define ARENA_CONTENT_DIR "content"
#endif

namespace {

// An Xvfb of our own for the length of the run, when none is given.
struct OwnDisplay {
    std::unique_ptr<Xvfb> server;
    OwnDisplay() {
        if (std::getenv("DISPLAY")) return;
        server = std::make_unique<Xvfb>();
        if (!server->display().empty()) setenv("DISPLAY", server->display().c_str(), 1);
    }
};

void BM_FirstArenaFrame(benchmark::State& state) {
    static OwnDisplay display;
    Debug::SetEchoToStderr(false);
    Application::SetContentPath(ARENA_CONTENT_DIR);
    std::string pattern = (std::filesystem::temp_directory_path() / "arena-bench-XXXXXX").string();
    std::string data = mkdtemp(pattern.data());
    Application::SetDataPath(data);
    StoredSettings::Open(data);
    std::string error;
    if (!GameContent::Load(ARENA_CONTENT_DIR, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine engine;
    SdlBackend::Options options;
    options.contentPath = ARENA_CONTENT_DIR;
    auto backend = SdlBackend::Create(options, error);
    if (!backend) {
        state.SkipWithError(("no window, benchmark skipped: " + error).c_str());
        return;
    }
    engine.AddSystem(std::move(backend));
    InstallPlatformSystems(engine);
    MatchScene::Register();
    ScreenScene::Register();
    SceneManager::LoadScene(ScreenScene::kStartUpScene);
    // The start-up scene routes on through the tutorial to the arena's match.
    for (int i = 0; i < 300; ++i) engine.Frame(1.0 / 60);

    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        engine.Frame(1.0 / 60);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["slots_drawn"] = double(RenderSystem::Current()->lastDrawCount());
    state.counters["widgets"] = double(UISystem::Current()->Collect().size());
    engine.NotifyQuit();
    StoredSettings::Close();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_FirstArenaFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
