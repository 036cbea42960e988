/*
 * Builds clips from a JSON list of tones. Load looks in a cache shared by the process; on a miss
 * Synthesise parses the file and calls MakeClip for each sound, which adds up its tones sample by
 * sample from a wave, a pitch glide and an attack and release envelope. MakeClip reports a bad
 * description by throwing; Synthesise logs it and goes on with the next sound.
 */
#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "platform/engine/Debug.h"
#include "platform/engine/Rng.h"
#include "platform/json/Json.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;

float Wave(const std::string& kind, double phase, Rng& noise) {
    // Just the fraction of the cycle count matters: 2.25 cycles give 0.25, where a triangle is at
    // 0 on its way up from -1 to 1.
    double p = phase - std::floor(phase);
    if (kind == "sine") return static_cast<float>(std::sin(kTwoPi * p));
    if (kind == "square") return p < 0.5 ? 0.8f : -0.8f;
    if (kind == "triangle") return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    if (kind == "saw") return static_cast<float>(2 * p - 1) * 0.8f;
    return noise.Range(-1.0f, 1.0f);
}

bool KnownWave(const std::string& kind) {
    return kind == "sine" || kind == "square" || kind == "triangle" || kind == "saw" ||
           kind == "noise";
}

// Throws std::runtime_error with the field at fault.
std::shared_ptr<AudioClip> MakeClip(const std::string& name, const Json& desc, int rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = rate;
    float volume = desc.value("volume", 1.0f);
    if (!desc.contains("tones") || !desc["tones"].is_array() || desc["tones"].empty())
        throw std::runtime_error("needs a non-empty \"tones\" list");
    // Seeded from the name, so a sound's noise comes out the same each time it is made within a
    // run.
    Rng noise(std::hash<std::string>{}(name));
    double cursor = 0;
    for (const Json& tone : desc["tones"]) {
        std::string wave = tone.value("wave", "sine");
        if (!KnownWave(wave)) throw std::runtime_error("unknown wave \"" + wave + "\"");
        double seconds = tone.value("seconds", 0.1);
        if (!(seconds > 0 && seconds <= 10))
            throw std::runtime_error("\"seconds\" must be in (0, 10]");
        double start = tone.value("at", cursor);
        double from = tone.value("from", 440.0), to = tone.value("to", from);
        if (from <= 0 || to <= 0)
            throw std::runtime_error("\"from\" and \"to\" must be above 0 Hz");
        double attack = tone.value("attack", 0.005), release = tone.value("release", seconds * 0.5);
        float gain = tone.value("gain", 1.0f);
        size_t first = static_cast<size_t>(start * rate),
               count = static_cast<size_t>(seconds * rate);
        // The buffer just grows: tones that overlap add up, and a gap before a late start stays
        // silent.
        if (clip->samples.size() < first + count) clip->samples.resize(first + count, 0.0f);
        double phase = 0;
        for (size_t i = 0; i < count; ++i) {
            double t = double(i) / rate;
            // Exponential glide: equal steps in pitch, as the ear hears them.
            double hz = from * std::pow(to / from, t / seconds);
            // Phase is summed step by step because the pitch changes; halfway through a glide from
            // 400 to 100 Hz the step is 200 / rate.
            phase += hz / rate;
            double env = 1;
            if (attack > 0 && t < attack) env = t / attack;
            // The lower of the two ramps wins where attack and release overlap. With a release of
            // 0.04 s and the attack over, the gain is 0.5 when 0.02 s remain.
            if (release > 0 && seconds - t < release) env = std::min(env, (seconds - t) / release);
            clip->samples[first + i] +=
                static_cast<float>(Wave(wave, phase, noise) * env * gain * volume);
        }
        // The next tone follows the one listed before it, even if an earlier tone ends later.
        cursor = start + seconds;
    }
    for (float& s : clip->samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}
}  // namespace

int SoundBank::Load(const std::string& path) {
    // Every engine of a process (a test run makes many) shares the sounds
    // made from one file; the clips are never changed once made.
    static std::map<std::string, std::map<std::string, std::shared_ptr<AudioClip>>> made;
    if (auto it = made.find(path); it != made.end()) {
        clips_ = it->second;
        return static_cast<int>(clips_.size());
    }
    int count = Synthesise(path);
    // The result of a failed read is kept as well, so later loads of the same path do not try
    // again.
    made[path] = clips_;
    return count;
}

int SoundBank::Synthesise(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("sounds: cannot read " + path + "; playing no sounds");
        return 0;
    }
    // The last argument turns exceptions off; malformed text gives a discarded value, tested next.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sounds") ||
        !doc["sounds"].is_object()) {
        Debug::LogError("sounds: " + path + " is not a JSON object with a \"sounds\" object");
        return 0;
    }
    int rate = doc.value("sampleRate", 44100);
    if (rate < 8000 || rate > 96000) {
        Debug::LogError("sounds: " + path + ": \"sampleRate\" must be in [8000, 96000]");
        return 0;
    }
    int made = 0;
    for (auto& [name, desc] : doc["sounds"].items()) {
        try {
            // The right side is evaluated first, so a throw leaves no null entry under this name.
            clips_[name] = MakeClip(name, desc, rate);
            ++made;
        } catch (const std::exception& e) {
            Debug::LogError("sounds: " + path + ": sounds." + name + ": " + e.what());
        }
    }
    return made;
}

std::shared_ptr<AudioClip> SoundBank::Get(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}
