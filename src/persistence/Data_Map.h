#pragma once

#include <cstdint>
#include <string>

#include "persistence/FormUI.h"

// One arena map.
struct Data_Map {
    int32_t id = 0;
    // The form shown when the player returns to the menu from this map.
    FormUI formUI = FormUI::None;
    // Opponents the whole match brings, the player's place included.
    int32_t amountAI = 0;
    // Fighters alive at once, the player included (size of the fighter array).
    int32_t maxAI = 0;
    std::string icon;  // picture name
    // Index into `listDataAI` of the base temperament; opponents use it and
    // the next two.
    int32_t dataAIStart = 0;
};
