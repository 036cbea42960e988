/*
 * Plays through the current AudioSystem's mixer, tagging each voice with the component's instance
 * id. Stop and isPlaying go by that tag and so cover one-shots too, while voice_ remembers just
 * the main voice.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"

namespace {
AudioMixer* Mixer() {
    auto* system = AudioSystem::Current();
    return system ? &system->mixer() : nullptr;
}
}  // namespace

void AudioSource::Play() {
    AudioMixer* mixer = Mixer();
    if (!mixer || !isActiveAndEnabled()) return;
    // Stopped by voice id, not by source, so one-shots keep sounding.
    if (voice_) mixer->Stop(voice_);
    voice_ = mixer->Play(clip, volume, loop, GetInstanceID(), false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    AudioMixer* mixer = Mixer();
    if (!mixer || !isActiveAndEnabled()) return;
    mixer->Play(std::move(oneShot), volume * volumeScale, false, GetInstanceID(), true);
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = Mixer()) mixer->StopSource(GetInstanceID());
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioMixer* mixer = Mixer();
    return mixer && mixer->IsSourcePlaying(GetInstanceID());
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}
