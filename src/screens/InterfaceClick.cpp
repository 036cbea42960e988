/*
 * Plays the shared button click; without a screen manager nothing sounds.
 */
#include "screens/InterfaceClick.h"

#include "persistence/SoundSwitch.h"
#include "screens/GUIManager.h"

void PlayClick() {
    if (GUIManager* gui = GUIManager::instance.get()) PlayIfSoundOn(gui->audio_Click);
}
