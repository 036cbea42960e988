#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

// One start group: the player's point and the points of the opponents (or
// zombies) that belong to it.
struct Node_StartPlayer {
    Ref<Transform> node_Player;
    std::vector<Ref<Transform>> node_Zombie;
};
