#pragma once

#include <cstdint>
#include <vector>

#include "match/CharacterBase.h"

class CharacterController;

// The player's fighter (idChar 0): it runs while the primary pointer is
// held, facing the drag direction that TouchRotateSingle publishes, and
// throws at its nearest enemy once it stands still with that enemy in range.
// It plays its own animation states, dies, and respawns after a revive or
// with the Revive ability.
class PlayerController : public CharacterBase {
  public:
    float speed = 0;  // world units per second
    bool isCanMove = false;
    int32_t amountOpen_Shield = 0;  // Zombie City shields used in this life
    Ref<GameObject> obj_Shield;
    Vector3 moveDirection;  // the last movement, world units per second
    Ref<CharacterController> controller;
    std::vector<int32_t> listAbility;
    bool isStopUpdate = false;  // the fixed step stands still (screenshot pose)
    bool isReborning = false;   // the death sequence is running
    bool isReborn_VideoAds = false;
    int32_t topPlayerSurrvival = 99;  // Survival placement at death, 0 = best
    float upgradeRangUI = 0;          // Zombie City attack-range upgrade; 0 elsewhere
    Color colorRangeAttack_InGame, colorRangeAttack_InGame2, colorRangeAttack_EndGame;

    // Hides the base's: (0, local yaw of the turning part + 180, 0).
    Vector3 idRotation() const override;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // The attack range in world units: the weapon's reach at this size,
    // with the skin and upgrade bonuses and 1.5 times with an energy charge.
    float RangeAttack() const;
    // The range without an energy charge: the radius of the range ring.
    float RangeRingRadius() const;
    // speed = moveSpeed × (Huge + 0.5) × (skin bonus + upgrade + ability) + 0.2
    void ReloadSpeed();
    // Re-aims the range ring after a size or upgrade change from `huge_old`:
    // it grows to the range that the throw tests.
    void ReloadRangeUI(float huge_old);
    // Wind-up, throw, the pause after it. `actionId` is not consulted.
    Sequence AttackRoutine(int32_t actionId);
    // Applies `ani` to the animation controller when it changed.
    void ReloadAnimation();
    // The death: placement, then the revive popup, the Revive ability's
    // respawn or the end of the match.
    Sequence Dead();
    // Back at a respawn point with full hit points; `pointRevive` is added
    // to isRebornCount (1 for a paid or video revive, 0 for the ability).
    void Reborn(int32_t pointRevive);
    // Freezes the fighter standing for a screenshot, and restores `aniOld`.
    void StartShot();
    void EndShot(int32_t aniOld);

  private:
    bool IsTouchHeld() const;
    static bool PopupUp();
    void StepAlive();
    void StepDead();
    void ShowTargetMarker();
    void SetAniParam(Ani_Parameter parameter, bool value);
    float ZombieCityRangeUpgrade() const;
};
