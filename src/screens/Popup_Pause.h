#pragma once

#include "screens/PopupBase.h"

// The pause and settings popup. Until its screen lands it shows only its
// title and a close button; the opener's three flags are kept for it.
class Popup_Pause : public PopupBase {
  public:
    bool isPopupPause = false;  // opened from Zombie City's pause button
    bool isPause = false;       // the game is held while it is open
    bool isHome = false;        // the settings view of the main menu
};
