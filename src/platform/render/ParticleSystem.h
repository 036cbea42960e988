#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rng.h"
#include "platform/engine/Vector3.h"

// Simple CPU particles in world space: `Play` emits a burst and, with a
// rate, keeps emitting for `duration` seconds (for ever with `loop`).
// Particles fly out in random directions, fall with gravity and fade out.
// Simulated on game time by the render system.
class ParticleSystem : public Component {
  public:
    Color startColor = Color::white();
    float startLifetime = 0.6f;  // seconds
    float startSpeed = 3.0f;     // world units per second
    float startSize = 0.25f;     // world units
    float gravityModifier = 0.5f;
    int burstCount = 20;     // emitted by Play
    float rateOverTime = 0;  // particles per second while playing
    float duration = 1.0f;   // seconds of emission
    bool loop = false;
    bool playOnAwake = true;  // plays each time the object is switched on
    int maxParticles = 300;

    struct Particle {
        Vector3 position, velocity;
        Color color;
        float size = 0, age = 0, lifetime = 0;
    };

    void Play();
    // Ends emission; live particles fade out as usual.
    void Stop();
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Particle> particles_;
    Rng rng_{RandomSeed()};
    bool playing_ = false;
    bool pendingPlay_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    static uint64_t RandomSeed();
};
