#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/engine/EngineSystem.h"

// The engine's sound: the mixer and the sounds of content/sounds.json,
// made when the system is created. Without a sound device (headless, or a
// machine without one) the mixer runs silently on frame time.
class AudioSystem : public EngineSystem {
  public:
    AudioSystem();
    // The current engine's audio system, or null.
    static AudioSystem* Current();
    // The sound of that name from the bank; null (logged once per name) when missing.
    static std::shared_ptr<AudioClip> Clip(const std::string& name);

    AudioMixer& mixer() { return *mixer_; }
    // Shared with the device thread, which may outlive a frame.
    const std::shared_ptr<AudioMixer>& sharedMixer() const { return mixer_; }
    const SoundBank& bank() const { return bank_; }

    void EndFrame() override;

  private:
    std::shared_ptr<AudioMixer> mixer_ = std::make_shared<AudioMixer>();
    SoundBank bank_;
};
