/*
 * Measures what a frame of mass combat costs in time and heap allocations. Build loads the match
 * scene, replaces its character list with a chosen number of fighters and hands them back in an
 * Arena; Play then acts for them once per frame, before the engine's own frame moves the
 * projectiles they threw. The benchmark repeats that pair untimed until the pools have grown,
 * clears the tallies and repeats it timed. Scene singletons and the save are reached through
 * statics, so the scene must be loaded and stepped before they are used.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "AllocationCounter.h"
#include "TestWorld.h"
#include "match/AllNodes.h"
#include "match/DamageEntity.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "match/WeaponLauncher.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "scenes/MatchScene.h"
#include "screens/GUIManager.h"

namespace {

constexpr float kThrowEvery = 1.0f;  // seconds: a throw and the weapon's return

// fighters and nextThrow run in parallel: index i in both is the same fighter, so they must grow
// together.
struct Arena {
    std::vector<CharacterBase*> fighters;
    std::vector<float> nextThrow;
    std::vector<Vector3> nodes;
    uint64_t throws = 0, throwAllocations = 0;
    // Throws served wholly from the pool (it did not grow), and what they allocated.
    uint64_t pooledThrows = 0, pooledAllocations = 0;
};

// Needs at least one node, and relies on the integer Range leaving out its upper bound, since the
// result is used directly as an index.
Vector3 NodePoint(const Arena& a) {
    return a.nodes[static_cast<size_t>(Random::Range(0, static_cast<int>(a.nodes.size())))];
}

// The arena of map 2 with `count` fighters walking between roaming nodes,
// each throwing four or five projectiles a second at its nearest enemy.
Arena Build(int count) {
    Arena a;
    std::string error;
    if (!GameContent::Load(ARENA_CONTENT_DIR, error)) std::abort();
    // The save lives in statics that outlast a run, so it is dropped here to keep one benchmark
    // size from inheriting the state of the previous one.
    DataLoader::isLoaded = false;
    DataLoader::gameSave = nullptr;
    DataLoader::gameSave_BackUp = nullptr;
    MatchScene::Register();
    SceneManager::LoadScene("FormGamePlay_2");
    for (int i = 0; i < 2; ++i) Engine::Current().Frame(0.02);
    DataLoader::gameSave->idMode = 1;
    for (auto& n : AllNodes::Instance->nodes_MoveAI) a.nodes.push_back(n->position());
    GUIManager& gui = *GUIManager::instance;
    gui.listAllChar.clear();
    const Template* leader = Resources::Load("Char_Leader");
    for (int i = 0; i < count; ++i) {
        Vector3 at =
            NodePoint(a) + Vector3(Random::Range(-2.0f, 2.0f), 0, Random::Range(-2.0f, 2.0f));
        // Fighter 0 is the scene's own player, which is not instantiated at the chosen point; that
        // is why the position is set again below.
        CharacterBase* f =
            i == 0 ? static_cast<CharacterBase*>(gui.playerInstance.get())
                   : Instantiate(*leader, at, Quaternion::identity())->GetComponent<Leader>();
        f->transform()->SetPosition(at);
        f->idChar = i;
        f->Hp = f->HpMax = 1000000;  // nobody dies: every fighter keeps throwing
        f->idGun = i % static_cast<int>(GameContent::instance().listWeapon.size());
        f->BulletCount = 4 + i % 2;
        if (f->leader) {
            f->leader->thisAgent->SetEnabled(true);
            f->leader->thisAgent->SetSpeed(4);
            f->leader->thisAgent->SetDestination(NodePoint(a));
        }
        gui.listAllChar.push_back(f);
        a.fighters.push_back(f);
        // Random first throw times spread the launches out: 60 fighters over the 50 frames of a
        // second give about one launch per frame instead of 60 in one.
        a.nextThrow.push_back(Random::Range(0.0f, kThrowEvery));
    }
    gui.StartSequence(gui.CreatePooling_ThisScene());
    return a;
}

// Targeting (each fighter's nearest enemy), steering and the throws.
void Play(Arena& a, float now) {
    for (size_t i = 0; i < a.fighters.size(); ++i) {
        CharacterBase* f = a.fighters[i];
        Vector3 at = f->transform()->position();
        CharacterBase* nearest = nullptr;
        float best = 0;
        // Compares squared distances, which order the same without a root; on a tie the earlier
        // fighter stays. 200 fighters make 200 * 199 = 39,800 comparisons per call.
        for (CharacterBase* o : a.fighters) {
            if (o == f) continue;
            float d = (o->transform()->position() - at).sqrMagnitude();
            if (!nearest || d < best) nearest = o, best = d;
        }
        f->charMinDistance = nearest;
        if (f->leader && f->leader->thisAgent->remainingDistance() < 1.0f)
            f->leader->thisAgent->SetDestination(NodePoint(a));
        if (!nearest || now < a.nextThrow[i]) continue;
        // Counted from now, not from the missed due time: a throw due at 0.03 leaves at 0.04 and
        // the next is due at 1.04.
        a.nextThrow[i] = now + kThrowEvery;
        Vector3 d = nearest->transform()->position() - at;
        d.y = 0;
        // Two fighters on nearly the same spot give no usable direction, so the old rotation is
        // kept.
        if (d.sqrMagnitude() > 1e-6f) f->tran_Rotate->SetRotation(Quaternion::LookRotation(d));
        const size_t pool = GUIManager::instance->listAllWeapon.size();
        uint64_t before = AllocationCounter::Count();
        WeaponLauncher::Launch(GameManager::instance->listWeapon[static_cast<size_t>(f->idGun)], f,
                               false);
        const uint64_t made = AllocationCounter::Count() - before;
        a.throwAllocations += made;
        ++a.throws;
        if (GUIManager::instance->listAllWeapon.size() == pool) {
            a.pooledAllocations += made;
            ++a.pooledThrows;
        }
    }
}

int InFlight() {
    int n = 0;
    for (auto& d : GUIManager::instance->listAllWeapon) n += d && d->gameObject()->activeSelf();
    return n;
}

// One 0.02 s frame of the arena: targeting and throws, then the engine's
// frame (projectile steps, the physics step with its triggers, navigation).
void BM_CombatArenaStep(benchmark::State& state) {
    TestWorld world;
    Arena a = Build(static_cast<int>(state.range(0)));
    float now = 0;
    for (int i = 0; i < 1500; ++i, now += 0.02f) {  // 30 s: the pools reach their size
        Play(a, now);
        Engine::Current().Frame(0.02);
    }
    // Forgets the warm-up's tallies, while now and nextThrow carry on so the throwing rhythm is
    // unbroken.
    a.throws = a.throwAllocations = a.pooledThrows = a.pooledAllocations = 0;
    uint64_t frameAllocations = 0, frames = 0;
    double flying = 0;
    for (auto _ : state) {
        uint64_t before = AllocationCounter::Count();
        Play(a, now);
        Engine::Current().Frame(0.02);
        frameAllocations += AllocationCounter::Count() - before;
        now += 0.02f;
        ++frames;
        // Summed after the allocation count is taken, then divided by frames for the average
        // number in flight.
        flying += InFlight();
    }
    state.counters["in_flight"] = flying / static_cast<double>(frames);
    state.counters["pool"] = static_cast<double>(GUIManager::instance->listAllWeapon.size());
    // A short run may contain no throw, hence the guard against dividing by zero.
    state.counters["allocs_per_throw"] =
        a.throws ? static_cast<double>(a.throwAllocations) / static_cast<double>(a.throws) : 0;
    state.counters["pooled_share"] =
        a.throws ? static_cast<double>(a.pooledThrows) / static_cast<double>(a.throws) : 0;
    state.counters["allocs_per_pooled_throw"] =
        a.pooledThrows
            ? static_cast<double>(a.pooledAllocations) / static_cast<double>(a.pooledThrows)
            : 0;
    state.counters["allocs_per_step"] =
        static_cast<double>(frameAllocations) / static_cast<double>(frames);
}
BENCHMARK(BM_CombatArenaStep)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
