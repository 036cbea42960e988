#pragma once

#include <cstdint>

// One day of Zombie City.
struct Data_Level {
    int32_t amountEnemy = 0;    // zombies the day brings in all
    int32_t maxEnemyExist = 0;  // zombies alive at once (size of the fighter array)
    float multi_Speed = 1;      // added to the per-kind constant of the zombie speed factor
    int32_t rate_Dog = 0;       // percent chance a spawned zombie is a dog
    int32_t rate_MiniBoss = 0;  // percent chance a spawned non-dog zombie wears a hat
    int32_t AI = 9;             // index into `listDataAI`; not read by the game
};
