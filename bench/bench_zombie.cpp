#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "TestWorld.h"
#include "match/Ani_State.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"
#include "scenes/MatchScene.h"
#include "screens/GUIManager.h"
#include "zombie_city/Corona.h"
#include "zombie_city/FormZombieCity.h"

namespace {

constexpr int kZombies = 30;
constexpr double kFrame = 1.0 / 60.0;  // the headless runner's frame
constexpr float kKillEvery = 0.5f;     // seconds: about four dead waiting to respawn
constexpr float kLap = 25;             // seconds for the player's circle

// A Zombie City day on the shipped scene with 30 zombies on the field: day 0
// retuned to hold 31 fighters with the player and an endless stream behind.
// Nothing is drawn, posed, labelled or faded, as in the headless bot's
// runs. The player circles the centre, cannot die, and kills a zombie in
// play every half second, so the chase, the bites, deaths and respawns all
// run.
class Day {
  public:
    Day() : world_(std::make_unique<TestWorld>(11)) {
        std::string error;
        if (!GameContent::Load(ARENA_CONTENT_DIR, error)) std::abort();
        Data_Level& day = GameContent::instance().listDataLevel.at(0).listLevel.at(0);
        day.maxEnemyExist = kZombies + 1;
        day.amountEnemy = 1000000;
        DataLoader::isLoaded = false;
        DataLoader::gameSave = nullptr;
        DataLoader::gameSave_BackUp = nullptr;
        MatchScene::Register();
        // Headless runs draw nothing, pose no rigs, place no labels, fade no
        // buildings and restyle no buttons between presses, as the bot's.
        world_->engine().GetSystem<RenderSystem>()->posesRigs = false;
        world_->engine().GetSystem<RenderSystem>()->placesLabels = false;
        world_->engine().GetSystem<RenderSystem>()->fadesBuildings = false;
        world_->engine().GetSystem<UISystem>()->restylesEveryFrame = false;
        world_->LoadScene("FormZombieCity");
        world_->Frame();
        DataLoader::gameSave->idMode = 2;
        DataLoader::gameSave->zombie_level = 0;
        FormZombieCity::haveBoss = FormZombieCity::is15Enemy = false;
        GameManager& gm = *GameManager::instance;
        // The screen sets the day up and counts it in (3, 2, 1) itself.
        for (int i = 0; i < 600 && !gm.isGameRunning; ++i) world_->Frame(kFrame);
        if (!gm.isGameRunning) std::abort();
        PlayerController& player = *GUIManager::instance->playerInstance;
        player.Hp = player.HpMax = 1 << 30;
        centre_ = player.transform()->position();
        if (zombies() != kZombies) std::abort();
    }

    int zombies() const { return static_cast<int>(GUIManager::instance->listAllChar.size()) - 1; }

    void Frame(double dt) {
        time_ += static_cast<float>(dt);
        PlayerController& player = *GUIManager::instance->playerInstance;
        float a = time_ / kLap * 6.2832f;
        player.transform()->SetPosition(centre_ + Vector3(std::cos(a) * 10, 0, std::sin(a) * 10));
        if (time_ >= nextKill_) {
            nextKill_ += kKillEvery;
            const auto& fighters = GUIManager::instance->listAllChar;
            // Only zombies back in play: one hit between its respawn and the
            // driver's next pass would keep it dead for good.
            for (size_t i = 1 + kills_ % fighters.size(); i < fighters.size(); ++i)
                if (fighters[i] && fighters[i]->Hp > 0 &&
                    fighters[i]->ani_Apply != Ani_State::Dead) {
                    fighters[i]->ReceiveDamage(&player, fighters[i]->Hp);
                    break;
                }
            ++kills_;
        }
        world_->Frame(dt);
    }

    int alive() const {
        int n = 0;
        const auto& fighters = GUIManager::instance->listAllChar;
        for (size_t i = 1; i < fighters.size(); ++i) n += fighters[i] && fighters[i]->Hp > 0;
        return n;
    }

  private:
    std::unique_ptr<TestWorld> world_;
    Vector3 centre_;
    float time_ = 0, nextKill_ = 1;
    size_t kills_ = 0;
};

// Ten simulated seconds per iteration in the runner's 1/60 s frames:
// simulated seconds per wall-clock second.
void BM_ZombieDay(benchmark::State& state) {
    Day day;
    for (int i = 0; i < 120; ++i) day.Frame(kFrame);  // everyone running
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 600; ++i) day.Frame(kFrame);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += 600 * kFrame;
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["zombies_alive"] = day.alive();
}
BENCHMARK(BM_ZombieDay)->Unit(benchmark::kMillisecond)->MinTime(3);

// One frame of 0.02 s: exactly one fixed step (the driver, 30 zombies'
// states, navigation, physics and triggers) with the frame around it.
void BM_ZombieFixedStep(benchmark::State& state) {
    Day day;
    for (int i = 0; i < 120; ++i) day.Frame(kFrame);
    for (auto _ : state) day.Frame(0.02);
    state.counters["zombies_alive"] = day.alive();
}
BENCHMARK(BM_ZombieFixedStep)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
