/*
 * Loads the sound bank at construction and finds the system through the current engine, so the
 * static lookups return null while there is none.
 */
#include "platform/audio/AudioSystem.h"

#include <set>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

AudioSystem::AudioSystem() {
    bank_.Load(Application::contentPath() + "/sounds.json");
}

AudioSystem* AudioSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<AudioSystem>() : nullptr;
}

std::shared_ptr<AudioClip> AudioSystem::Clip(const std::string& name) {
    AudioSystem* system = Current();
    auto clip = system ? system->bank_.Get(name) : nullptr;
    static std::set<std::string> reported;
    // Without a system the name is not put in the set, so a later real miss is still logged.
    if (!clip && system && reported.insert(name).second)
        Debug::LogWarning("sounds: no sound named " + name);
    return clip;
}

void AudioSystem::EndFrame() {
    mixer_->Advance(Time::unscaledDeltaTime());
}
