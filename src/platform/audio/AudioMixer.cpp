/*
 * Keeps the list of sounding voices and sums them into an output buffer. Play appends a voice and
 * a log record; Mix or Advance then moves each voice's position, counted in samples, and drops a
 * voice without loop once it reaches its clip's end. One mutex guards the voices and the log,
 * since the device's thread and the game's code both use the mixer.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

uint64_t AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                          uint64_t source, bool oneShot) {
    // Empty clips must not become voices: for a looping one, Mix would read past the samples and
    // Advance would take a remainder by zero.
    if (!clip || clip->samples.empty()) return 0;
    std::lock_guard lock(mutex_);
    // A ring: once full, the oldest record is overwritten in place.
    PlayRecord record{clip->name, volume, loop, oneShot, source};
    if (log_.size() < kPlayLogSize) {
        log_.push_back(std::move(record));
    } else {
        log_[logHead_] = std::move(record);
        logHead_ = (logHead_ + 1) % kPlayLogSize;
    }
    Voice v;
    v.clip = std::move(clip);
    v.volume = std::max(0.0f, volume);
    v.loop = loop;
    v.id = nextVoice_++;
    v.source = source;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioMixer::Stop(uint64_t voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopSource(uint64_t source) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
}

bool AudioMixer::IsPlaying(uint64_t voice) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.id == voice; });
}

bool AudioMixer::IsSourcePlaying(uint64_t source) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source == source; });
}

int AudioMixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::Mix(float* out, int frames, int channels) {
    std::fill(out, out + size_t(frames) * channels, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        const auto& s = v.clip->samples;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= s.size()) {
                // A finished voice adds nothing to the rest of the buffer; a looping one goes on
                // from sample 0 within the same buffer.
                if (!v.loop) break;
                v.position = 0;
            }
            float x = s[v.position++] * v.volume;
            for (int c = 0; c < channels; ++c) out[size_t(f) * channels + c] += x;
        }
    }
    std::erase_if(voices_,
                  [](const Voice& v) { return !v.loop && v.position >= v.clip->samples.size(); });
    // Many voices at once must not wrap around: clip the sum softly.
    for (size_t i = 0; i < size_t(frames) * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
    // Mix already moves the positions when a device pulls, so advancing here too would end voices
    // early.
    if (deviceDriven_ || seconds <= 0) return;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        double exact = seconds * v.clip->frequency;
        size_t n = static_cast<size_t>(exact);
        size_t len = v.clip->samples.size();
        // With 1000 samples, a looping voice at 900 moved on by 300 lands on 200; without loop it
        // reaches 1200 and is removed below.
        v.position = v.loop ? (v.position + n) % len : v.position + n;
    }
    std::erase_if(voices_,
                  [](const Voice& v) { return !v.loop && v.position >= v.clip->samples.size(); });
}

std::vector<AudioMixer::PlayRecord> AudioMixer::plays() const {
    std::lock_guard lock(mutex_);
    // From the oldest record to the end, then the wrapped part; until the ring is full logHead_ is
    // 0 and the second piece is empty.
    std::vector<PlayRecord> out(log_.begin() + static_cast<std::ptrdiff_t>(logHead_), log_.end());
    out.insert(out.end(), log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(logHead_));
    return out;
}

void AudioMixer::ClearPlays() {
    std::lock_guard lock(mutex_);
    log_.clear();
    logHead_ = 0;
}
