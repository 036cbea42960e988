#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// Adds the playing voices into the output. The sound device's thread calls
// Mix; without a device the frame loop calls Advance so that voices end on
// time and stay silent. Every play is recorded (the newest kPlayLogSize)
// for tests and bots. Thread-safe.
class AudioMixer {
  public:
    struct PlayRecord {
        std::string clip;
        float volume;
        bool loop;
        bool oneShot;
        uint64_t source;
    };
    static constexpr size_t kPlayLogSize = 1024;

    // Returns the voice id (never 0); a null or empty clip plays nothing and returns 0.
    uint64_t Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, uint64_t source,
                  bool oneShot);
    void Stop(uint64_t voice);
    // Stops every voice of a source.
    void StopSource(uint64_t source);
    bool IsPlaying(uint64_t voice) const;
    bool IsSourcePlaying(uint64_t source) const;
    int activeVoices() const;

    // Interleaved float output of `frames` frames of `channels` channels at
    // the clips' rate; overwrites `out`.
    void Mix(float* out, int frames, int channels);
    // Moves every voice on by `seconds` without output.
    void Advance(double seconds);

    // True while a device pulls samples (Advance is then ignored).
    void SetDeviceDriven(bool driven) { deviceDriven_ = driven; }
    bool deviceDriven() const { return deviceDriven_; }

    std::vector<PlayRecord> plays() const;
    void ClearPlays();

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        size_t position = 0;
        float volume = 1;
        bool loop = false;
        uint64_t id = 0, source = 0;
    };

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<PlayRecord> log_;  // a ring of at most kPlayLogSize, oldest at logHead_
    size_t logHead_ = 0;
    uint64_t nextVoice_ = 1;
    std::atomic<bool> deviceDriven_{false};
};
