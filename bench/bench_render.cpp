// Frames of the placeholder city in a real window under software GL: 150
// buildings, 60 animated fighters and about 100 widgets at 540 x 960.
// Without DISPLAY it starts its own Xvfb; with no X server at all it says
// so and skips.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "app/PlaceholderScene.h"
#include "platform/PlatformSystems.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"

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

void BM_PlaceholderCityFrame(benchmark::State& state) {
    static OwnDisplay display;
    Debug::SetEchoToStderr(false);
    Application::SetContentPath(ARENA_CONTENT_DIR);
    Engine engine;
    SdlBackend::Options options;
    options.contentPath = ARENA_CONTENT_DIR;
    std::string error;
    auto backend = SdlBackend::Create(options, error);
    if (!backend) {
        state.SkipWithError(("no window, benchmark skipped: " + error).c_str());
        return;
    }
    engine.AddSystem(std::move(backend));
    InstallPlatformSystems(engine);
    SceneManager::Register("RenderBench", [] { PlaceholderScene::Build({150, 60, 50, 7}); });
    SceneManager::LoadScene("RenderBench");
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);  // uploads and the first poses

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
}
BENCHMARK(BM_PlaceholderCityFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
