#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "AllocationCounter.h"
#include "TestWorld.h"
#include "app/AutoplayRunner.h"
#include "match/AllNodes.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"
#include "scenes/MatchScene.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"

namespace {

// A fresh world with the shipped content and a fresh save.
struct Game : TestWorld {
    explicit Game(uint64_t seed = 7) : TestWorld(seed) {
        std::string error;
        if (!GameContent::Load(ARENA_CONTENT_DIR, error)) std::abort();
        DataLoader::isLoaded = false;
        DataLoader::gameSave = nullptr;
        DataLoader::gameSave_BackUp = nullptr;
        FireBaseManager::isDebugBuild = false;
        MatchScene::Register();
        // Headless: nobody sees the poses, the labels, the buildings fade or
        // the buttons restyle between presses.
        engine().GetSystem<RenderSystem>()->posesRigs = false;
        engine().GetSystem<RenderSystem>()->placesLabels = false;
        engine().GetSystem<RenderSystem>()->fadesBuildings = false;
        engine().GetSystem<UISystem>()->restylesEveryFrame = false;
    }
};

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Whole Survival matches with the bot on one map: simulated seconds per
// wall-clock second of play (from PlayGame to the end rule; the scene load
// before it is timed apart).
void BM_SurvivalMatch(benchmark::State& state) {
    Game game;
    AutoplayRunner runner(game.engine(), game.pointer(), 1);
    runner.matchLimit = 300;
    const std::string scene = "FormGamePlay_" + std::to_string(state.range(0));
    double simulated = 0, wall = 0, total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto r = runner.PlayMatch(scene, true);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!r) {
            state.SkipWithError("no match");
            return;
        }
        simulated += r->seconds;
        wall += r->wallSeconds;
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["load_ms"] = (total - wall) * 1000 / static_cast<double>(state.iterations());
    // On the field at once, the player included (the match is over by now).
    state.counters["fighters"] =
        GameContent::instance().listMap[static_cast<size_t>(state.range(0))].maxAI;
}
BENCHMARK(BM_SurvivalMatch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// A career of 10 matches on map 1 in one process, through the menus between
// them: the scene swaps a run repeats, and how many navigation meshes they build.
void BM_CareerOnOneMap(benchmark::State& state) {
    constexpr int kMatches = 10;
    for (auto _ : state) {
        NavMeshCache::Shared().Clear();  // as in a fresh process
        Game game;
        AutoplayRunner runner(game.engine(), game.pointer(), 1);
        runner.matchLimit = 60;
        const uint64_t builds = NavMesh::builds();
        double wall = 0;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kMatches; ++i) {
            auto r = runner.PlayMatch("FormGamePlay_1", true);
            if (!r) {
                state.SkipWithError("no match");
                return;
            }
            wall += r->wallSeconds;
        }
        double total =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["navmesh_builds"] = static_cast<double>(NavMesh::builds() - builds);
        state.counters["load_ms_per_match"] = (total - wall) * 1000 / kMatches;
    }
}
BENCHMARK(BM_CareerOnOneMap)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opponents beyond the map's start points stand on the roaming nodes.
void AddOpponents(int total) {
    GUIManager& gui = *GUIManager::instance;
    AllNodes& nodes = *AllNodes::Instance;
    const Template* t = Resources::Load("Char_Leader");
    GameManager& gm = *GameManager::instance;
    for (int k = static_cast<int>(gui.listAllChar.size()); k < total; ++k) {
        Vector3 at =
            nodes.nodes_MoveAI[static_cast<size_t>(k) % nodes.nodes_MoveAI.size()]->position() +
            Vector3(static_cast<float>(k % 3), 0, static_cast<float>(k % 5) * 0.5f);
        GameObject* go = Instantiate(*t, at, Quaternion());
        auto* l = go->GetComponent<Leader>();
        l->idChar = k;
        l->Hp = l->HpMax = gm.maxHP;
        l->Huge = gm.hugeBase;
        l->idAI = gm.CurrentMap().dataAIStart;
        gui.listAllChar.push_back(l);
    }
}

// One fixed step of a live match (physics, navigation, the opponents'
// decisions, projectiles and the nearest-enemy search) with the frame
// around it, from 10 to 400 fighters: the time per fighter shows how the
// step grows, the allocations what a steady step still asks of the heap.
void BM_FixedStep(benchmark::State& state) {
    Game game;
    const int total = static_cast<int>(state.range(0));
    Data_Map& map = GameContent::instance().listMap[2];
    map.amountAI = total * 10;
    map.maxAI = std::min(total, map.maxAI);
    game.LoadScene("FormGamePlay_2");
    game.Frame();
    DataLoader::gameSave->idMode = 1;
    (*DataLoader::gameSave->gameMode)[1].idMap = 2;
    // The arena's menu comes up (and sets a match up behind itself) first.
    game.Step(5.0);
    GameManager& gm = *GameManager::instance;
    gm.StartGame();
    AddOpponents(total);
    gm.PlayGame();
    gm.isGameRunning = true;
    GUIManager::instance->playerInstance->isCanMove = true;
    // Everyone keeps fighting: throws fly and land, nobody falls.
    for (auto& f : GUIManager::instance->listAllChar) f->isInvincible = true;
    game.Step(3.0, 0.02);  // every opponent on its way
    for (auto _ : state) game.Frame(0.02);
    const double steps = static_cast<double>(state.iterations());
    const double fighters = static_cast<double>(GUIManager::instance->listAllChar.size());
    state.counters["fighters"] = fighters;
    // What a steady step allocates, counted after the timed steps.
    constexpr int kCounted = 500;
    const uint64_t before = AllocationCounter::Count();
    for (int i = 0; i < kCounted; ++i) game.Frame(0.02);
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocationCounter::Count() - before) / kCounted;
    state.counters["us_per_fighter"] = benchmark::Counter(
        steps * fighters * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FixedStep)
    ->Arg(10)
    ->Arg(30)
    ->Arg(60)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

// Peak resident size after 10 and after 200 matches in one process
// (matches cut at 60 simulated seconds: the scene loads are what matter).
void BM_PeakResidentSize(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        AutoplayRunner runner(game.engine(), game.pointer(), 1);
        runner.matchLimit = 60;
        for (int i = 1; i <= 200; ++i) {
            if (!runner.PlayMatch("FormGamePlay_" + std::to_string(i % 3), true)) {
                state.SkipWithError("no match");
                return;
            }
            if (i == 10) state.counters["rss_MB_after_10"] = PeakRssKb() / 1024.0;
        }
        state.counters["rss_MB_after_200"] = PeakRssKb() / 1024.0;
    }
}
BENCHMARK(BM_PeakResidentSize)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
