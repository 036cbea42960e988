/*
 * Keeps a list of particles that Play and Simulate fill through Emit and that Simulate ages, moves
 * and removes. Enabling only marks a pending Play, which the next Simulate carries out. Stop ends
 * emission but leaves live particles to Simulate, while disabling drops them at once.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderSystem.h"

// Effects have their own generator so that drawing never shifts the game's
// random sequence.
uint64_t ParticleSystem::RandomSeed() {
    static uint64_t next = 0x51ED27A1;
    return next += 0x9E3779B97F4A7C15ull;
}

void ParticleSystem::Play() {
    // Cancels the pending start, so calling Play before the first tick does not burst twice.
    pendingPlay_ = false;
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing_ = false;
}
void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // The whole room at the first emission, so that bursts overlapping later
    // never reallocate in the middle of play.
    if (particles_.capacity() == 0 && count > 0)
        particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    Vector3 origin = transform()->position();
    float scale = transform()->lossyScale().x;
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        float theta = rng_.Range(0.0f, 2 * Mathf::PI);
        float y = rng_.Range(-0.2f, 1.0f);
        // Completes a unit vector around the y axis: y = 0.6 gives r = 0.8. As y starts at -0.2,
        // most directions point upwards.
        float r = std::sqrt(std::max(0.0f, 1 - y * y));
        Vector3 dir{r * std::cos(theta), y, r * std::sin(theta)};
        Particle p;
        p.position = origin;
        p.velocity = dir * startSpeed * rng_.Range(0.5f, 1.0f) * scale;
        p.color = startColor;
        p.size = startSize * rng_.Range(0.7f, 1.3f) * scale;
        p.lifetime = startLifetime * rng_.Range(0.7f, 1.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Played on the first tick after switching on, once the fields are set.
    if (pendingPlay_) {
        pendingPlay_ = false;
        Play();
    }
    if (dt <= 0) return;
    const float gravity = 9.81f * gravityModifier;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so expired particles free room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    time_ += dt;
    if (rateOverTime > 0) {
        // Carries the fraction between ticks: at 20 per second and dt 0.02 the debt grows by 0.4,
        // so the third tick reaches 1.2, emits one and keeps 0.2.
        emitDebt_ += rateOverTime * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= n;
        Emit(n);
    }
    if (!loop && time_ >= duration) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (auto* system = RenderSystem::Current()) system->Register(this);
    pendingPlay_ = playOnAwake;
}

void ParticleSystem::OnDisable() {
    if (auto* system = RenderSystem::Current()) system->Unregister(this);
    particles_.clear();
    playing_ = false;
}
