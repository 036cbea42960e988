#pragma once

#include <cstdint>
#include <vector>

#include "match/CharacterBase.h"

class CharacterController;

// The player's fighter (idChar 0). Steering, attacks, death and respawn come
// with the player's own step; the match core uses its speed and ring here.
class PlayerController : public CharacterBase {
  public:
    float speed = 0;  // world units per second
    bool isCanMove = false;
    int32_t amountOpen_Shield = 0;  // Zombie City shields used in this life
    Ref<GameObject> obj_Shield;
    Vector3 moveDirection;
    Ref<CharacterController> controller;
    std::vector<int32_t> listAbility;
    bool isStopUpdate = false;
    bool isReborning = false;
    bool isReborn_VideoAds = false;
    int32_t topPlayerSurrvival = 99;
    float upgradeRangUI = 0;
    Color colorRangeAttack_InGame, colorRangeAttack_InGame2, colorRangeAttack_EndGame;

    // Hides the base's: (0, local yaw of the turning part + 180, 0).
    Vector3 idRotation() const override;

    // speed = moveSpeed × (Huge + 0.5) × (skin bonus + upgrade + ability) + 0.2
    void ReloadSpeed();
    // Resizes the range ring after a size change from `oldHuge`.
    void ReloadRangeUI(float oldHuge);
};
