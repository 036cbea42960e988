/*
 * Covers sound from its description to the mixed samples: clips are synthesised from data, played
 * through sources, and summed by a mixer that also records each play. Tests with a world let its
 * time run to see when voices end. The others drive a mixer or a sound bank directly, without any
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"

namespace {
// The largest absolute sample, so negative swings count as well; a clip without samples gives 0.
float Peak(const AudioClip& c) {
    float p = 0;
    for (float s : c.samples) p = std::max(p, std::fabs(s));
    return p;
}
}  // namespace

// Every sound the game plays is made at start, audible and short.
TEST(Audio, TheGameSoundsAreSynthesised) {
    TestWorld world;
    for (const char* name : {"click", "throw", "throw_quick", "throw_heavy", "throw_spin", "hit",
                             "hit_zombie", "wall_hit", "die_player", "die_ai_1", "die_ai_2",
                             "die_zombie", "size_up", "count", "count_final", "win", "lose"}) {
        auto clip = AudioSystem::Clip(name);
        ASSERT_NE(clip, nullptr) << name;
        // The lower bound catches a clip that came out silent, the upper one a clip beyond full
        // scale.
        EXPECT_GT(Peak(*clip), 0.05f) << name;
        EXPECT_LE(Peak(*clip), 1.0f) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LT(clip->length(), 2.0f) << name;
    }
}

// Headless plays are silent but recorded, and end when the clip would.
TEST(Audio, PlaysAreRecordedAndEndOnTime) {
    TestWorld world;
    AudioMixer& mixer = AudioSystem::Current()->mixer();
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = AudioSystem::Clip("count");  // 0.12 s
    source->volume = 0.8f;
    source->Play();
    // The factor multiplies the source's own volume, so the record shows 0.8 * 0.5 = 0.4.
    source->PlayOneShot(AudioSystem::Clip("hit"), 0.5f);
    auto plays = mixer.plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "count");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_EQ(plays[1].clip, "hit");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
    EXPECT_TRUE(plays[1].oneShot);
    EXPECT_TRUE(source->isPlaying());
    // At 0.1 s the 0.12 s clip is still sounding; after the next step, at 0.2 s, it is over.
    world.Step(0.1);
    EXPECT_TRUE(source->isPlaying());
    world.Step(0.1);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // Without the loop the clip would have ended long before this second is over.
    world.Step(1.0);
    EXPECT_TRUE(source->isPlaying()) << "a loop goes on";
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "switching the source off silences it";
    source->gameObject()->SetActive(true);
    source->PlayOneShot(AudioSystem::Clip("win"));
    // Stop also ends one-shots, so no voice is left in the mixer.
    source->Stop();
    EXPECT_EQ(mixer.activeVoices(), 0);
}

// The record keeps the newest plays, oldest first, once it has wrapped.
TEST(Audio, PlayRecordKeepsTheNewestInOrder) {
    AudioMixer mixer;
    auto clip = std::make_shared<AudioClip>();
    clip->samples = {0.5f};
    const size_t extra = 5;
    for (size_t i = 0; i < AudioMixer::kPlayLogSize + extra; ++i) {
        // The same clip object is renamed for each play, so the record must take the name at the
        // time of playing. A record that kept only the pointer would show the last name
        // everywhere.
        clip->name = std::to_string(i);
        mixer.Play(clip, 1, false, 1, true);
    }
    auto plays = mixer.plays();
    ASSERT_EQ(plays.size(), AudioMixer::kPlayLogSize);
    // Five plays more than fit push out the names 0 to 4, so the oldest one left is 5.
    EXPECT_EQ(plays.front().clip, std::to_string(extra));
    EXPECT_EQ(plays.back().clip, std::to_string(AudioMixer::kPlayLogSize + extra - 1));
    mixer.ClearPlays();
    // Clearing must also reset a record that has wrapped: one new play gives one entry.
    mixer.Play(clip, 1, false, 1, true);
    ASSERT_EQ(mixer.plays().size(), 1u);
}

TEST(Audio, MixingAddsVoicesAndClipsTheSum) {
    AudioMixer mixer;
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->samples.assign(100, 0.7f);
    mixer.Play(clip, 1, false, 1, false);
    // The fourth argument tells the sources apart, so that StopSource(1) below ends the first
    // voice and leaves this one.
    mixer.Play(clip, 0.5f, false, 2, true);
    // Room for 60 frames of two interleaved channels.
    float out[2 * 60];
    mixer.Mix(out, 60, 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.7 + 0.35 is clipped to 1";
    EXPECT_FLOAT_EQ(out[1], out[0]) << "mono clips play on both channels";
    mixer.StopSource(1);
    // The first mix used 60 of the 100 samples. This one gets the last 40 at 0.7 * 0.5 = 0.35, and
    // from frame 40 on there is silence.
    mixer.Mix(out, 60, 2);
    EXPECT_FLOAT_EQ(out[0], 0.35f);
    EXPECT_FLOAT_EQ(out[2 * 45], 0.0f) << "the clip ended after 100 samples";
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(Audio, BadDescriptionsAreLoggedAndLeftOut) {
    auto path = std::filesystem::temp_directory_path() / "arena-bad-sounds.json";
    std::ofstream(path) << R"({"sounds": {"ok": {"tones": [{"wave": "sine", "seconds": 0.1}]},
                                          "odd": {"tones": [{"wave": "kazoo"}]},
                                          "empty": {"tones": []}}})";
    LogCapture log;
    SoundBank bank;
    // Load returns the number of usable sounds: one of the three here, as a bad entry does not
    // spoil the others.
    EXPECT_EQ(bank.Load(path.string()), 1);
    EXPECT_NE(bank.Get("ok"), nullptr);
    EXPECT_EQ(bank.Get("odd"), nullptr);
    EXPECT_TRUE(log.Contains("sounds.odd: unknown wave \"kazoo\""));
    EXPECT_TRUE(log.Contains("sounds.empty"));
    SoundBank missing;
    // A missing file gives an empty bank and a log entry, not an exception.
    EXPECT_EQ(missing.Load("/no/such/sounds.json"), 0);
    EXPECT_TRUE(log.Contains("cannot read /no/such/sounds.json"));
    std::filesystem::remove(path);
}
