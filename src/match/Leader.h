#pragma once

#include <cstdint>
#include <vector>

#include "match/CharacterBase.h"
#include "persistence/ZombieType.h"

class NavMeshAgent;
class NavMeshObstacle;

// The computer-controlled opponent of the arena. Its state machine runs
// from the Survival driver; set-up, temperament and respawn fields live here.
class Leader : public CharacterBase {
  public:
    int32_t idAI = 0;         // temperament, into listDataAI
    int32_t idTopPlayer = 0;  // the waiting count when it entered
    float followingAccel = 8;
    bool isWaitAttack = false;
    SequenceHandle waitAttack;
    SequenceHandle waitMoveAndIdle;
    Vector3 pos_TargetMove;
    int32_t idNodeMove = 0;
    std::vector<int32_t> listIDNodeMove;  // route into AllNodes.nodes_MoveAI
    Ref<NavMeshAgent> thisAgent;
    Ref<NavMeshObstacle> thisObstacle;
    float timeDelay = 0;
    float timeDelay_LaunchAttack = 0;
    float timeDelay_AfterAttack = 0;
    Ref<Transform> tran_Reborn;
    Ref<GameObject> obj_Hat;
    ZombieType zombieType = ZombieType::None;

    // Applies `ani` when it differs from `ani_Apply`.
    virtual void ReloadAnimation();
    // Brings a dead opponent back as a new one.
    virtual void Reborn();
};
