#pragma once

#include <SDL.h>

#include <memory>

class AudioMixer;

// Feeds the mixer to SDL's default sound device (44.1 kHz float stereo).
// Without a device the mixer keeps running silently on frame time.
class SdlAudioOutput {
  public:
    ~SdlAudioOutput();
    // False (logged once per process) when no device can be opened.
    bool Open(std::shared_ptr<AudioMixer> mixer);

  private:
    static void Callback(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    std::shared_ptr<AudioMixer> mixer_;
    int channels_ = 2;
};
