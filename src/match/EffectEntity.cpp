/*
 * Playing sets the colour before activation, and each OnEnable starts a timer that clears its own
 * handle, then switches the object off.
 */
#include "match/EffectEntity.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Timer.h"
#include "platform/render/ParticleSystem.h"

void EffectEntity::PlayEffect(float r, float g, float b, float a) {
    if (particleSystem) particleSystem->startColor = Color(r, g, b, a);
    gameObject()->SetActive(true);
}

void EffectEntity::OnEnable() {
    offTimer = Timer::Schedule(this, lifeTime, [this] {
        offTimer = {};
        gameObject()->SetActive(false);
    });
}
