// Frames of the placeholder city in a real window under software GL: 150
// buildings, 60 animated fighters and about 100 widgets at 540 x 960.
// Without DISPLAY it starts its own Xvfb; with no X server at all it says
// so and skips.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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
    pid_t pid = -1;
    OwnDisplay() {
        if (std::getenv("DISPLAY")) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, 0);
            dup2(devnull, 1);
            dup2(devnull, 2);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1280x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        char buf[32] = {};
        if (poll(&p, 1, 10000) > 0 && read(fds[0], buf, sizeof buf - 1) > 0) {
            std::string name(":");
            name.append(buf, std::strcspn(buf, "\n"));
            setenv("DISPLAY", name.c_str(), 1);
        }
        close(fds[0]);
    }
    ~OwnDisplay() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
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
