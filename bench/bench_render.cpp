// Frames of a Survival match in a real window under software GL, 540 wide
// and 960 or 1170 high (the common phone shapes): each arena's city, all
// its fighters (posed, dressed, labelled), their shadows, indicators and the
// HUD, with the bot playing the player through the window's scripted
// pointer. The match starts from the arena's main menu with its play
// button, as a player starts it, and is timed after it has run for a few
// seconds.
// Without DISPLAY it starts its own Xvfb; with no X server at all it says
// so and skips. `--screenshot=PREFIX` writes the last timed frame of each
// map and height as PREFIX<map>_<height>.png, to compare the look before
// and after a change.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "app/AutoplayRunner.h"
#include "bot/Bot.h"
#include "match/PlayerController.h"
#include "persistence/GameContent.h"
#include "platform/PlatformSystems.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/UISystem.h"
#include "scenes/MatchScene.h"
#include "scenes/ScreenScene.h"
#include "screens/GUIManager.h"

#ifndef ARENA_CONTENT_DIR
#define ARENA_CONTENT_DIR "content"
#endif

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 180;  // three seconds of play before timing

std::string screenshotPrefix;

// An Xvfb of our own for the length of the run, when none is given.
struct OwnDisplay {
    std::unique_ptr<Xvfb> server;
    OwnDisplay() {
        if (std::getenv("DISPLAY")) return;
        server = std::make_unique<Xvfb>();
        if (!server->display().empty()) setenv("DISPLAY", server->display().c_str(), 1);
    }
};

// CPU time of every thread of the process (the driver's rasteriser threads
// too), in milliseconds: steadier than wall time on a busy machine. A frame
// ends with the buffer swap, which waits for the rasteriser, so each frame's
// share is its own.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

void BM_ArenaMatchFrame(benchmark::State& state) {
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
    Random::InitState(7);
    Engine engine;
    SdlBackend::Options options;
    options.contentPath = ARENA_CONTENT_DIR;
    options.height = static_cast<int>(state.range(1));
    auto created = SdlBackend::Create(options, error);
    if (!created) {
        state.SkipWithError(("no window, benchmark skipped: " + error).c_str());
        return;
    }
    SdlBackend* backend = engine.AddSystem(std::move(created));
    InstallPlatformSystems(engine);
    MatchScene::Register();
    ScreenScene::Register();
    // Each map's own match: a fresh save's menu would set up map 0's.
    const std::string scene = "FormGamePlay_" + std::to_string(state.range(0));
    AutoplayRunner runner(engine, backend->pointer(), 7);
    // The runner is made for runs nobody sees and switches off what only the
    // eye needs; this match is seen: posed fighters, labels that follow
    // them, buildings that fade.
    RenderSystem* render = RenderSystem::Current();
    render->posesRigs = render->placesLabels = render->fadesBuildings = true;
    if (!runner.StartMatch(scene)) {
        state.SkipWithError(("the match did not start on " + scene).c_str());
        return;
    }
    Bot bot(backend->pointer(), 7);
    auto play = [&] {
        if (GUIManager::instance->playerInstance && GUIManager::instance->playerInstance->Hp > 0)
            bot.Step();
        engine.Frame(kFrame);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) play();

    std::vector<double> ms, cpu;
    ms.reserve(state.max_iterations);
    cpu.reserve(state.max_iterations);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ProcessCpuMs();
        play();
        cpu.push_back(ProcessCpuMs() - c0);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    if (!screenshotPrefix.empty()) {
        backend->RequestScreenshot(screenshotPrefix + std::to_string(state.range(0)) + "_" +
                                   std::to_string(state.range(1)) + ".png");
        play();
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
    state.counters["cpu_p95_ms"] = cpu[cpu.size() * 95 / 100];
    state.counters["fighters"] = double(GUIManager::instance->listAllChar.size());
    state.counters["slots_drawn"] = double(RenderSystem::Current()->lastDrawCount());
    state.counters["widgets"] = double(UISystem::Current()->Collect().size());
    engine.NotifyQuit();
    StoredSettings::Close();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ArenaMatchFrame)
    ->ArgNames({"map", "height"})
    ->ArgsProduct({{0, 1, 2}, {960, 1170}})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const char* flag = "--screenshot=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) {
            screenshotPrefix = argv[i] + std::strlen(flag);
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
