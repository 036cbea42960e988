#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

class ParticleSystem;

// A coloured particle effect that switches itself off after `lifeTime`.
class EffectEntity : public Component {
  public:
    float lifeTime = 1;  // seconds it stays on
    Ref<ParticleSystem> particleSystem;
    SequenceHandle offTimer;

    // Sets the particles' start colour and activates the effect.
    void PlayEffect(float r, float g, float b, float a);
    void OnEnable() override;
};
