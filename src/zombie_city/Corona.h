#pragma once

#include <cstdint>

#include "match/Leader.h"
#include "platform/engine/Sequence.h"

class Collider;
struct Data_Level;

// A zombie: a Leader that never throws. Zombie City's driver (OfflineManager)
// sets `ani` every physics step — Walk along the route, Run at the player,
// Attack_Zombie (the bite) close by, Dead, Win — and calls ReloadAnimation,
// which performs the entry action of a new state or keeps the current one
// going. Contact with the player is the bite's damage. Two seconds (real
// time) after death the zombie comes back at a respawn node while the day
// still has zombies waiting, else it is gone; on a city's boss day one
// respawn becomes the boss. Distances are world units, times seconds.
class Corona : public Leader {
  public:
    static constexpr float kWalkSpeed = 0.08f;  // agent speed and acceleration while walking
    static constexpr float kNodeReached = 6;    // a walker moves on to the next node this close
    static constexpr float kSpeedDivisor = 3.4f;
    static constexpr float kDogSpeed = 0.3f;   // k, added to the day's multi_Speed for dogs
    static constexpr float kBiteBonus = 0.2f;  // added to the bite's speed and acceleration
    static constexpr float kRunRush = 1.25f, kBiteRush = 1.45f;  // with 15 or fewer left
    static constexpr float kBiteTime = 1, kRespawnTime = 2;      // real time
    static constexpr float kReplanSlack = 0.5f;  // a chase re-plans once the player moved this far
    static constexpr int32_t kBossDay = 4;       // day index in a city (zombie_level % MAX_DAY)
    static constexpr int32_t kBossMargin =
        10;  // the boss comes once fewer than maxEnemyExist + this remain
    static constexpr int32_t kBossLevel = 6;
    static constexpr int32_t kBossIndicator = 16;  // its slot in listIndicator

    // Hit points of the boss of city `city` (zombie_level / MAX_DAY).
    static int32_t BossHp(int32_t city) { return 3 * city + 12; }

    // Only the walk, win and bite parameters: the regular set-up is skipped.
    void Awake() override;
    // Wanted Walk, applied None; the walking speed; its route, aiming at
    // the first node.
    void Start() override;
    // The bite: a player still alive touching a zombie that is not dead.
    void OnTriggerEnter(Collider& other) override;

    void ReloadAnimation() override;
    // Back at a respawn node with full hit points, maybe as the boss.
    void Reborn() override;

    // The day's multi_Speed plus the per-kind constant k.
    float SpeedFactor() const;
    float RunSpeed() const;
    float RunAcceleration() const;
    float BiteSpeed() const;
    float BiteAcceleration() const;

  private:
    void EnterState();
    void EnterWalk();
    void EnterRun();
    void EnterBite();
    void EnterDead();
    void KeepWalking();
    void SetSpeed(float speed, float acceleration);
    // pos_TargetMove = the player's position.
    void RecordPlayer();
    // Heads for pos_TargetMove, re-planning a chase only when it has moved.
    void HeadForPlayer(bool always);
    // The boss rule of a respawn.
    void TryBecomeBoss();
    Sequence CountTimeBite();
    Sequence CountTimeReborn();

    SequenceHandle bite_;
    Vector3 chased_;  // the end of the last path asked for in a chase
};
