#include "platform/backend/sdl/SdlAudioOutput.h"

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Debug.h"

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (mixer_) mixer_->SetDeviceDriven(false);
}

bool SdlAudioOutput::Open(std::shared_ptr<AudioMixer> mixer) {
    static bool reported = false;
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
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int length) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    int frames = length / int(sizeof(float) * out->channels_);
    out->mixer_->Mix(reinterpret_cast<float*>(stream), frames, out->channels_);
}
