#pragma once

// Plays the screen manager's shared button click when the sound is on.
void PlayClick();
