/*
 * Plays interface sounds only while the loaded save's flag allows it; the flag is read anew at
 * each call.
 */
#include "persistence/SoundSwitch.h"

#include "persistence/DataLoader.h"
#include "platform/audio/AudioSource.h"

bool SoundOn() {
    return DataLoader::gameSave && DataLoader::gameSave->isSound;
}

void PlayIfSoundOn(const Ref<AudioSource>& sound) {
    if (!SoundOn()) return;
    if (AudioSource* a = sound.get()) a->Play();
}
