#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Vector3.h"

// One boss look; the boss of city c wears look c modulo 2.
struct Data_Boss {
    int32_t id = 0;
    std::string sprite_Boss;  // picture name: the portrait on the end-of-match popup
    Vector3 pos_Hat;          // local position on the head attachment point
    Vector3 rot_Hat;          // local Euler degrees
    float sca_Hat = 1;        // uniform scale
    std::string mesh_Hat;     // model name
};
