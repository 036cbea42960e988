#pragma once

#include <cstdint>
#include <vector>

#include "MatchWorld.h"

class Corona;

// The Zombie City scene with one day of the shipped content retuned for a
// test, started and running. `maxEnemyExist` counts the player.
struct DaySpec {
    int zombie_level = 0;
    int amountEnemy = 12;
    int maxEnemyExist = 4;
    int rate_Dog = 0;
    int rate_MiniBoss = 0;
    float multi_Speed = 1;
};

class ZombieDay : public MatchWorld {
  public:
    explicit ZombieDay(const DaySpec& day = {}, uint64_t seed = 7);

    // Fighters 1.. of the match.
    std::vector<Corona*> zombies();
    // Stands zombie `z` `distance` away from the player, its agent off.
    void Place(Corona& z, float distance);
    // A player's hit for all of the zombie's hit points.
    void Kill(Corona& z);
};
