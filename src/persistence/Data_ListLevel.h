#pragma once

#include <vector>

#include "persistence/Data_Level.h"

// One city of Zombie City: exactly `MAX_DAY` days, the last one a boss day.
struct Data_ListLevel {
    std::vector<Data_Level> listLevel;
};
