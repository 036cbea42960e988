#pragma once

#include "platform/engine/Ref.h"

class AudioSource;

// Whether the loaded save has the sound on; off before a save is loaded.
bool SoundOn();

// Plays an interface sound (a button's click, a count) when the sound is on; a
// missing source plays nothing.
void PlayIfSoundOn(const Ref<AudioSource>& sound);
