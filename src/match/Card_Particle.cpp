/*
 * Runs a hit effect on a countdown that Play or OnEnable refills and Update drains, switching the
 * object off at zero.
 */
#include "match/Card_Particle.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

void Card_Particle::Play() {
    // An inactive effect is only switched on, and OnEnable sets its countdown; the explicit
    // restart below serves one already showing.
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
        return;
    }
    left_ = lifeTime;
    if (particleSystem_1) particleSystem_1->Play();
}

void Card_Particle::PlaySound(std::shared_ptr<AudioClip> clip, float volume) {
    if (!audio_Collision) return;
    audio_Collision->clip = std::move(clip);
    audio_Collision->volume = volume;
    audio_Collision->Play();
}

void Card_Particle::OnEnable() {
    left_ = lifeTime;
}

void Card_Particle::Update() {
    left_ -= Time::deltaTime();
    if (left_ <= 0) gameObject()->SetActive(false);
}
