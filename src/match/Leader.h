#pragma once

#include <cstdint>
#include <vector>

#include "match/CharacterBase.h"
#include "persistence/ZombieType.h"
#include "platform/render/Rect.h"

class GameManager;
class MatchRoster;
class NavMeshAgent;
class NavMeshObstacle;
struct Data_AI;

// The computer-controlled opponent of the arena: a state machine over the
// composite Ani_State values, tuned by one temperament (`idAI`). The
// Survival driver runs, once per physics step and in this order,
// CountDownTimers and then DecideLive (match live) or DecideOutOfPlay;
// both end in ReloadAnimation, which performs the entry action of a new
// state or keeps a running state going. Distances are world units, times
// seconds.
class Leader : public CharacterBase {
  public:
    int32_t idAI = 0;          // temperament, into listDataAI
    int32_t idTopPlayer = 0;   // the waiting count when it entered; picks name and temperament
    float followingAccel = 8;  // the agent's acceleration while running
    Rect cavasRect;
    bool isWaitAttack = false;
    SequenceHandle waitAttack;
    SequenceHandle waitMoveAndIdle;
    Vector3 pos_TargetMove;
    int32_t idNodeMove = 0;
    std::vector<int32_t> listIDNodeMove;  // route into AllNodes.nodes_MoveAI
    Ref<NavMeshAgent> thisAgent;          // walks while running; off in every other state
    Ref<NavMeshObstacle> thisObstacle;
    float timeDelay = 0;  // the state timer
    float timeDelay_LaunchAttack = 0;
    float timeDelay_AfterAttack = 0;
    Ref<Transform> tran_Reborn;
    Ref<GameObject> obj_Hat;
    ZombieType zombieType = ZombieType::None;

    void OnEnable() override;
    void Start() override;

    // `range_CharSkin` from the skin worn (`idCharSkin`): the skin's Range
    // bonus as a fraction, else 0. Called again wherever the skin is drawn.
    void ReloadRangeCharSkin();

    // Applies `ani`: the entry action when it differs from `ani_Apply`,
    // otherwise the continuation of a running state.
    virtual void ReloadAnimation();
    // Brings a dead opponent back as a new one.
    virtual void Reborn();

    // The three timers count down by `dt` while above 0.
    void CountDownTimers(float dt);
    // The next state while the match is live.
    void DecideLive();
    // The next state before play, after the end, in the menu.
    void DecideOutOfPlay();

    // (range_CharSkin + 1) × speed × ((Huge × 2 − 1) × 0.58 + 1) × lifeTime / 10,
    // × 1.5 with an energy charge.
    float AttackRange() const;
    bool IsTargetInRange() const;
    // The weapon model is visible and no throw is under way.
    bool CanAttack() const;

    void Animation_Idle();
    void Animation_Run();
    void Animation_Attack();
    void Animation_Ulti();
    void Animation_Dead();
    // Hides a level-up effect still showing, with its pending auto-hide.
    void HideLevelUp();

  protected:
    // Shared with the zombie's own state machine.
    void AdvanceRoute();
    Vector3 RouteNode() const;
    void SetParam(Ani_Parameter parameter, bool value);
    void SetAgent(bool on);
    void HeadFor(Vector3 target);
    void ShowBody(bool dead);

  private:
    const Data_AI& Temperament() const;
    bool WeaponVisible() const;
    // Launches the throw of an attack state once its wind-up is over;
    // false while it must wait (the step stops there).
    bool ThrowOrRecover();
    // The idle attack states: throw again, wait, or leave to dodge.
    void DecideIdleAttack();
    void DecideFree();
    void EnterState();
    void ContinueRunning();
    void SetRunningSpeed();
    void TurnToTarget();
    // Turns the body back toward the root's facing while running.
    void AlignBody();
    void EnterDead();
    // Survival: a new name, weapon, skin, level and temperament.
    void Redraw(GameManager& gm, MatchRoster& gui);

    Vector3 requested_;  // the agent's last destination request
    bool hasRequest_ = false;
};
