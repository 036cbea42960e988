#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class AudioSource;
class ParticleSystem;
struct AudioClip;

// The view record of a hit effect: its particles and its collision sound.
// It shows for `lifeTime` seconds after each Play and then switches itself
// off, so that its pool can hand it out again.
class Card_Particle : public Component {
  public:
    Ref<ParticleSystem> particleSystem_1;
    Ref<AudioSource> audio_Collision;
    float lifeTime = 0.6f;  // seconds

    // Switches the effect on, or restarts it when it already shows.
    void Play();
    // Plays `clip` on the collision sound at `volume` [0, 1].
    void PlaySound(std::shared_ptr<AudioClip> clip, float volume);

    void OnEnable() override;
    void Update() override;

  private:
    float left_ = 0;  // seconds until it switches off
};
