#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshInput.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr float kHalf = 35.0f;

// Counts contacts like a game component that looks at the tag and returns.
class Listener : public Component {
  public:
    void OnTriggerEnter(Collider& other) override { hits += other.CompareTag("Leader") ? 1 : 0; }
    int hits = 0;
};

// A 70 x 70 arena: 15 x 10 blocks of buildings with streets between them.
void Arena() {
    GameObject* ground = GameObject::Create("ground");
    ground->SetLayer(NavMeshInput::groundLayer);
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({2 * kHalf + 2, 1, 2 * kHalf + 2});
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 15; ++col) {
            GameObject* b = GameObject::Create("building");
            b->SetLayer(13);
            b->SetTag("MeshCollider");
            float height = 3.0f + float((row + col) % 4);
            b->transform()->SetPosition({-32.2f + col * 4.6f, height / 2, -31.5f + row * 7.0f});
            b->AddComponent<BoxCollider>()->SetSize({2.4f, height, 3.0f});
        }
}

// A point in the middle of one of the streets that run along x.
Vector3 StreetPoint() {
    float z = -28.0f + 7.0f * float(Random::Range(0, 9));
    return {Random::Range(-kHalf + 1, kHalf - 1), 0, z};
}

struct Scene {
    std::vector<NavMeshAgent*> fighters;
    std::vector<Transform*> shots;
    PhysicsWorld* physics = nullptr;
    NavigationWorld* navigation = nullptr;
};

Scene Build(int fighters) {
    Scene s;
    Arena();
    s.physics = PhysicsWorld::Find();
    s.navigation = NavigationWorld::Find();
    s.navigation->Rebuild();
    for (int i = 0; i < fighters; ++i) {
        GameObject* f = GameObject::Create("fighter");
        f->SetTag("Leader");
        f->transform()->SetPosition(StreetPoint());
        auto* cc = f->AddComponent<CharacterController>();
        cc->SetCenter({0, 1, 0});
        auto* bite = f->AddComponent<SphereCollider>();
        bite->SetCenter({0, 1, 0});
        bite->SetRadius(0.8f);
        bite->SetIsTrigger(true);
        f->AddComponent<Listener>();
        auto* agent = f->AddComponent<NavMeshAgent>();
        agent->SetDestination(StreetPoint());
        s.fighters.push_back(agent);
    }
    for (int i = 0; i < 200; ++i) {
        GameObject* p = GameObject::Create("projectile");
        p->transform()->SetPosition(
            {Random::Range(-kHalf, kHalf), 0.5f, Random::Range(-kHalf, kHalf)});
        auto* trigger = p->AddComponent<SphereCollider>();
        trigger->SetRadius(0.3f);
        trigger->SetIsTrigger(true);
        p->AddComponent<Listener>();
        float a = Random::Range(0.0f, 6.2831853f);
        p->AddComponent<Rigidbody>()->SetVelocity({30 * std::cos(a), 0, 30 * std::sin(a)});
        s.shots.push_back(p->transform());
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* e = GameObject::Create("energy");
        e->transform()->SetPosition(StreetPoint() + Vector3(0, 0.5f, 0));
        auto* box = e->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        e->AddComponent<Listener>();
    }
    return s;
}

// The game's side of a step, kept light: fighters pick a new street point
// on arrival, projectiles leaving the arena come back on the other side.
void Steer(Scene& s) {
    for (NavMeshAgent* a : s.fighters)
        if (a->remainingDistance() < 1.0f) a->SetDestination(StreetPoint());
    for (Transform* t : s.shots) {
        Vector3 p = t->position();
        if (std::fabs(p.x) > kHalf || std::fabs(p.z) > kHalf)
            t->SetPosition({std::fabs(p.x) > kHalf ? -p.x * 0.98f : p.x, p.y,
                            std::fabs(p.z) > kHalf ? -p.z * 0.98f : p.z});
    }
}

// One 0.02 s arena step: the physics step (bodies, triggers) and the crowd.
void BM_ArenaStep(benchmark::State& state) {
    TestWorld world;
    Scene s = Build(static_cast<int>(state.range(0)));
    world.Frame(0.02);
    for (int i = 0; i < 50; ++i) {
        Steer(s);
        s.physics->Step(0.02f);
        s.navigation->Update(0.02f);
    }
    for (auto _ : state) {
        Steer(s);
        s.physics->Step(0.02f);
        s.navigation->Update(0.02f);
    }
    state.counters["contacts"] = static_cast<double>(s.physics->contactCount());
    // What a steady step allocates: counted after the timed steps, when the
    // projectiles have passed through most cells and the pools are grown.
    constexpr int kCounted = 1000;
    const uint64_t before = AllocationCounter::Count();
    for (int i = 0; i < kCounted; ++i) {
        Steer(s);
        s.physics->Step(0.02f);
        s.navigation->Update(0.02f);
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocationCounter::Count() - before) / kCounted;
}
BENCHMARK(BM_ArenaStep)
    ->Arg(30)
    ->Arg(60)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

// Making the navigation mesh of the same arena, as a scene load does: built
// by Recast the first time (argument 0, the cache emptied each time), taken
// from the cache on every later load (argument 1).
void BM_BuildArenaNavMesh(benchmark::State& state) {
    TestWorld world;
    Arena();
    NavigationWorld* navigation = NavigationWorld::Find();
    const bool cached = state.range(0) != 0;
    for (auto _ : state) {
        if (!cached) NavMeshCache::Shared().Clear();
        benchmark::DoNotOptimize(navigation->Rebuild());
    }
}
BENCHMARK(BM_BuildArenaNavMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first step after N solid boxes were placed on one spot, with one
// trigger among them: every new box is tested for pairs.
void BM_FirstStepOfStackedSolids(benchmark::State& state) {
    std::unique_ptr<TestWorld> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        world = std::make_unique<TestWorld>();
        for (int64_t i = 0; i < state.range(0); ++i)
            GameObject::Create("box")->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        GameObject* shot = GameObject::Create("shot");
        shot->AddComponent<SphereCollider>()->SetIsTrigger(true);
        PhysicsWorld* physics = PhysicsWorld::Find();
        state.ResumeTiming();
        physics->Step(0.02f);
    }
}
BENCHMARK(BM_FirstStepOfStackedSolids)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
