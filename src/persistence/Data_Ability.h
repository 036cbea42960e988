#pragma once

#include <cstdint>
#include <string>

#include "persistence/Ability.h"

// One start-of-match ability offered in Zombie City.
struct Data_Ability {
    int32_t id = 0;
    Ability ability_Type = Ability::None;
    std::string name_Ability;
    std::string des;
    std::string icon;            // picture name
    int32_t rate_StartGame = 0;  // weight in the draw of the two offered abilities
    int32_t rate_VideoAds = 0;
};
