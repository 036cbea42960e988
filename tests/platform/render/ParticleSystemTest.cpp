/*
 * Follows the number of live particles through bursts, steady emission, stopping and deactivation,
 * with time advanced by the world's steps.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"

TEST(ParticleSystem, BurstsFadeOutAndRateStopsWithDuration) {
    TestWorld world;
    GameObject* o = GameObject::Create("Effect");
    auto* p = o->AddComponent<ParticleSystem>();
    // Set before the first step, so the twelve particles come from the Play() call alone.
    p->playOnAwake = false;
    p->burstCount = 12;
    p->startLifetime = 0.5f;
    p->Play();
    // The burst is out as soon as Play() returns, before any step.
    EXPECT_EQ(p->particleCount(), 12);
    EXPECT_TRUE(p->isPlaying());
    world.Step(1.2);
    EXPECT_EQ(p->particleCount(), 0) << "every particle lives at most its lifetime";
    EXPECT_FALSE(p->isPlaying()) << "a one-second system stops by itself";

    p->burstCount = 0;
    p->rateOverTime = 50;
    p->loop = true;
    p->Play();
    world.Step(0.4);
    // 50 per second for 0.4 s makes 20, and none has yet reached its lifetime of 0.5 s.
    EXPECT_NEAR(p->particleCount(), 20, 3);
    p->Stop();
    // Outlasts that lifetime, so even the newest particle is gone.
    world.Step(0.6);
    EXPECT_EQ(p->particleCount(), 0);
}

// Switching the object on plays it (the pooled hit effects rely on it);
// switching it off clears what was flying.
TEST(ParticleSystem, PlaysOnActivationAndClearsOnDeactivation) {
    TestWorld world;
    GameObject* o = GameObject::Create("Hit");
    auto* p = o->AddComponent<ParticleSystem>();
    p->burstCount = 8;
    p->startColor = Color::green();
    world.Step(1.0 / 60);
    EXPECT_EQ(p->particleCount(), 8);
    EXPECT_EQ(p->particles()[0].color, Color::green());
    o->SetActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    o->SetActive(true);
    world.Step(1.0 / 60);
    EXPECT_EQ(p->particleCount(), 8);
}
