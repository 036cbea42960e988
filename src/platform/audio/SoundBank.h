#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

// The game's sounds, synthesised at start from a JSON description:
//   {"sampleRate": 44100, "sounds": {"click": {"volume": 0.5, "tones": [
//      {"wave": "square", "from": 900, "to": 600, "seconds": 0.05,
//       "attack": 0.002, "release": 0.03, "gain": 1, "at": 0}]}}}
// Waves: sine, square, triangle, saw, noise. A tone glides from `from` to
// `to` Hz, starts at `at` seconds (default: when the previous one ends),
// rises over `attack` and fades over its last `release` seconds.
class SoundBank {
  public:
    // Reads the file (once per process and path); problems are logged and
    // leave out the sound (or all sounds, when the file cannot be read).
    // Returns the number of sounds.
    int Load(const std::string& path);
    // Null when there is no sound of that name.
    std::shared_ptr<AudioClip> Get(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<AudioClip>>& clips() const { return clips_; }

  private:
    int Synthesise(const std::string& path);
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};
