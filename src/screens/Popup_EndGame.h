#pragma once

#include <cstdint>

#include "screens/PopupBase.h"

// The end-of-match popup. Until its screen lands the screen manager reloads
// the arena instead of showing it.
class Popup_EndGame : public PopupBase {
  public:
    int32_t idAttacker = 0;  // idChar of the fighter that killed the player; 0 after a win
};
