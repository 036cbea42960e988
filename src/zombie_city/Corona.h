#pragma once

#include "match/Leader.h"

// A zombie: a Leader that never throws. It walks, runs at the player and
// bites; its own state machine and respawn come with Zombie City's step.
class Corona : public Leader {
  public:
    // Registers the walk and bite parameters beside the common ones.
    void Awake() override;
};
