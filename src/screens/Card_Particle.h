#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class AudioSource;
class ParticleSystem;

// The view record of a hit effect: its particles and its collision sound.
class Card_Particle : public Component {
  public:
    Ref<ParticleSystem> particle;
    Ref<AudioSource> audioSource;
};
