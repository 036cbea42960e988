#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

// The main menu's colour buttons: step the player's colour through the
// palette, repaint the player and keep the choice in the save. The menu sets
// `currentIndex` to the saved colour before a button is pressed.
class PlayerMaterialChanger : public Component {
  public:
    int32_t currentIndex = 0;  // into the colour palettes

    // One colour back / forward, unless the equipped character skin forces
    // its own colour.
    void leftButton();
    void rightButton();
    // Wraps `currentIndex` into the palette and applies it.
    void ChangeMat();

  private:
    void Step(int32_t delta);
};
