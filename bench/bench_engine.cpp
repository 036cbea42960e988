#include <benchmark/benchmark.h>

#include <memory>

#include "TestWorld.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

// A behaviour with a little work in each hook, like a game component.
class Busy : public Component {
  public:
    void FixedUpdate() override { ticks += 1; }
    void Update() override {
        Transform* t = transform();
        t->SetLocalPosition(t->localPosition() + Vector3(0.001f, 0, 0));
    }
    void LateUpdate() override { ticks += 1; }
    int ticks = 0;
};

class Waiter : public Component {
  public:
    Sequence Loop() {
        for (;;) co_await Wait(0.05f);
    }
};

// One 60 Hz frame of 1,000 objects with 5 behaviours each.
void BM_FrameOf1000ObjectsWith5Components(benchmark::State& state) {
    TestWorld world;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("busy");
        for (int c = 0; c < 5; ++c) go->AddComponent<Busy>();
    }
    world.Frame();
    for (auto _ : state) world.Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameOf1000ObjectsWith5Components)->Unit(benchmark::kMicrosecond);

// A frame in which 10,000 sequences wait and a share of them resume.
void BM_Resume10000WaitingSequences(benchmark::State& state) {
    TestWorld world;
    for (int i = 0; i < 100; ++i) {
        auto* w = GameObject::Create("w")->AddComponent<Waiter>();
        for (int s = 0; s < 100; ++s) w->StartSequence(w->Loop());
    }
    for (auto _ : state) world.Frame(1.0 / 60.0);
}
BENCHMARK(BM_Resume10000WaitingSequences)->Unit(benchmark::kMicrosecond);

// Shutting down an engine whose scene holds N behaviours under one root,
// like the street lines of a large city.
void BM_ShutdownOfManyBehaviours(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<TestWorld>();
        GameObject* city = GameObject::Create("city");
        for (int64_t i = 0; i < state.range(0); ++i)
            GameObject::Create("line", city->transform())->AddComponent<Busy>();
        world->Frame();
        state.ResumeTiming();
        world.reset();
    }
}
BENCHMARK(BM_ShutdownOfManyBehaviours)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
