#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "match/Leader.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "presentation/CharacterModel.h"
#include "scenes/FighterTemplates.h"

namespace {

// Headless, with the shipped content and the fighter templates.
class ModelBench {
  public:
    ModelBench() {
        std::string error;
        if (!GameContent::Load(ARENA_CONTENT_DIR, error)) std::abort();
        DataLoader::gameSave = std::make_shared<GameSave>();
        FighterTemplates::Register();
    }
    Leader* Spawn(int32_t idChar) {
        GameObject* go =
            Instantiate(*Resources::Load("Char_Leader"), Vector3::zero(), Quaternion::identity());
        auto* f = go->GetComponent<Leader>();
        f->idChar = idChar;
        f->idMaterial = idChar % 16;
        return f;
    }
    void Dress(Leader& f, int32_t skin, int32_t gun) {
        const auto& weapons = GameContent::instance().listWeapon;
        const WeaponData& w = weapons[static_cast<size_t>(gun) % weapons.size()];
        f.idCharSkin = skin;
        f.characterModel->SetWeaponModel(w.rightHandObject, f.color, gun % 12, skin % 4, f.idChar);
        f.characterModel->SetSkinModel(skin);
    }
    TestWorld world;
};

// Building one fighter from its template (rig, attachment points, shorts).
void BM_BuildFighter(benchmark::State& state) {
    ModelBench bench;
    std::vector<GameObject*> built;
    for (auto _ : state) {
        built.push_back(bench.Spawn(1)->gameObject());
        if (built.size() == 64) {
            state.PauseTiming();
            for (GameObject* go : built) Destroy(go);
            bench.world.Frame();
            built.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BuildFighter)->Unit(benchmark::kMicrosecond);

// Dressing a fighter as a match start or a respawn does: a weapon and a
// character skin, every skin in turn.
void BM_DressFighter(benchmark::State& state) {
    ModelBench bench;
    Leader* f = bench.Spawn(1);
    const int32_t skins = static_cast<int32_t>(GameContent::instance().listCharSkin.size());
    int32_t i = 0;
    for (auto _ : state) {
        bench.Dress(*f, i % skins, i);
        ++i;
        state.PauseTiming();
        bench.world.Frame();  // frees the old parts
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DressFighter)->Unit(benchmark::kMicrosecond);

// A headless frame with 60 idle fighters, undressed (0) or each in a weapon
// and a skin (1): the models add no work of their own per frame.
void BM_HeadlessFrameOf60Fighters(benchmark::State& state) {
    ModelBench bench;
    for (int32_t k = 0; k < 60; ++k) {
        Leader* f = bench.Spawn(k + 1);
        f->SetEnabled(false);
        if (state.range(0)) bench.Dress(*f, 1 + k % 32, k);
    }
    bench.world.Frame();
    for (auto _ : state) bench.world.Frame(1.0 / 60.0);
}
BENCHMARK(BM_HeadlessFrameOf60Fighters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
