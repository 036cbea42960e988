#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

// Plays clips through the engine's mixer. `Play` restarts `clip` as this
// source's main voice; `PlayOneShot` layers a clip over whatever plays.
// `Stop` and switching the source off silence all of its voices. Volume
// applies when a play starts. Nothing plays without an AudioSystem.
class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // [0, 1]
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    // Any voice of this source still sounding.
    bool isPlaying() const;

    void Start() override;
    void OnDisable() override { Stop(); }

  private:
    uint64_t voice_ = 0;
};
