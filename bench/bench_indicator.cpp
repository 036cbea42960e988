#include <benchmark/benchmark.h>

#include <string>

#include "TestWorld.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/MatchScene.h"

namespace {

// One 60 Hz headless frame of a running match on the largest map: with the
// indicator layer hidden (0), shown (1), and shown with its widgets laid out
// as a window would (2). The difference is what the indicators cost a frame.
void BM_ArenaFrameWithIndicators(benchmark::State& state) {
    TestWorld world(7);
    std::string error;
    if (!GameContent::Load(ARENA_CONTENT_DIR, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    MatchScene::Register();
    world.LoadScene("FormGamePlay_2");
    world.Frame();
    GameSave& save = *DataLoader::gameSave;
    save.idMode = 1;
    if (save.gameMode && save.gameMode->size() > 1) (*save.gameMode)[1].idMap = 2;
    GameManager::instance->StartGame();
    GameManager::instance->PlayGame();
    world.Step(0.5);
    if (GameObject* layer = GameObject::Find("indicatorCanvas")) {
        layer->SetActive(state.range(0) > 0);
        // As in a window, where the layer is laid out for painting every frame.
        if (state.range(0) == 2) layer->GetComponent<Canvas>()->SetEnabled(true);
    }
    for (auto _ : state) world.Frame(1.0 / 60.0);
}
BENCHMARK(BM_ArenaFrameWithIndicators)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
