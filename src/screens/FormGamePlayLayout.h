#pragma once

#include "persistence/FormUI.h"

class FormGamePlay;
class GameObject;
class GUIManager;

// Builds the arena form's widgets on `canvas` in the kit's look, laid out on
// the 1080 x 1920 reference: gold and rank on top, the name, the colour
// arrows, the shop buttons, play, the Zombie City and Day Z entries and the
// start-bigger offer (main menu); the alive counter and the pause button (match HUD,
// slid out until play). Wires the buttons to the form and the gold flash to
// the screen manager. The form is built switched off.
struct FormGamePlayLayout {
    static FormGamePlay* Build(GameObject* canvas, FormUI id, GUIManager& gui);
};
