#pragma once

#include <cstdint>
#include <string>

// The template values of a weapon's projectile. At the start size a throw
// reaches `speed` × 0.1 × `lifeTime` units, flying at `speed` × 0.1 units
// per second.
struct DamageEntityData {
    int32_t idWeapon = 0;              // index of the weapon; set from the list position at load
    float lifeTime = 1;                // base flight time in seconds [Limit: > 0]
    float spawnForwardOffset = 0.5f;   // forward start offset, in units of 2 × `Huge`
    float speed = 70;                  // template speed [Limit: > 0]
    int32_t speedRotate = 720;         // spin in degrees per second
    bool isRotate = true;              // the model spins in flight
    bool isRotate_Y = true;            // about the vertical axis, else about its z axis
    bool isComeBack = false;           // flies back to the thrower after `lifeTime`
    std::string audioClip_GamePlay;    // sound name: wall hit, and fighter hit in the arena
    std::string audioClip_ZombieCity;  // sound name: fighter hit in Zombie City
    std::string audioClip_Attack;      // sound name: the throw
    std::string model;                 // model name; its slots take the hand-held weapon's colours
    float hitRadius = 0.5f;            // radius of the volume that hits fighters, at model scale 1
};
