/*
 * Connects an AudioMixer to an SDL sound device. Open probes the machine, opens the device and
 * tells the mixer that it is now device-driven; from then on SDL's audio thread calls Callback,
 * which lets the mixer fill the buffer. After a failed Open both device_ and mixer_ are empty, and
 * the destructor has nothing to undo.
 */
#include "platform/backend/sdl/SdlAudioOutput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Debug.h"

namespace {

// No sound server to talk to and no ALSA card: opening would only make
// libasound print its own errors before failing.
bool NoSoundHardware() {
    // Whoever names a driver or server gets the attempt without further probing.
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path dir(runtime);
        std::error_code ec;
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec))
            return false;
    }
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    // An unreadable or empty list counts as no card.
    return !cards || !std::getline(cards, first) ||
           first.find("no soundcards") != std::string::npos;
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
    // Closing comes first, so that no callback is running when the mixer goes back to frame time.
    if (device_) SDL_CloseAudioDevice(device_);
    if (mixer_) mixer_->SetDeviceDriven(false);
}

bool SdlAudioOutput::Open(std::shared_ptr<AudioMixer> mixer) {
    static bool reported = false;
    if (NoSoundHardware()) {
        if (!reported) Debug::LogWarning("audio: no sound device; playing silently");
        reported = true;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (!reported)
            Debug::LogWarning(std::string("audio: no sound device (") + SDL_GetError() +
                              "); playing silently");
        reported = true;
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    mixer_ = std::move(mixer);
    // The final 0 allows no changes: SDL converts to the device's format, and Callback can count
    // on floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        if (!reported)
            Debug::LogWarning(std::string("audio: no sound device (") + SDL_GetError() +
                              "); playing silently");
        reported = true;
        mixer_.reset();
        return false;
    }
    channels_ = have.channels;
    mixer_->SetDeviceDriven(true);
    // The device opens paused and starts only now, because Callback reads mixer_ and channels_.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int length) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // The length is in bytes: 8192 bytes of stereo floats are 1024 frames.
    int frames = length / int(sizeof(float) * out->channels_);
    out->mixer_->Mix(reinterpret_cast<float*>(stream), frames, out->channels_);
}
