#pragma once

#include "platform/engine/Component.h"

// The Zombie City screen: days, countdown, shield icons and upgrades. Its
// match-wide flags are cleared whenever the screen opens.
class FormZombieCity : public Component {
  public:
    static inline bool haveBoss = false;   // the boss of this match has appeared
    static inline bool is15Enemy = false;  // 15 or fewer zombies remain

    // Refreshes the shield icons from the player's shields used.
    void ReloadShield();
};
