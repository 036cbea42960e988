#pragma once

#include <cstdint>

// One AI temperament. Rates are percent chances 0..100 compared with a
// uniform draw in [0, 100); each Min/Max pair is a range of seconds from
// which a uniform value is drawn (Min <= Max).
struct Data_AI {
    int32_t id = 0;
    int32_t rate_MoveToEnemy = 0;  // chance to run at the nearest enemy before a throw
    float time_MoveToEnemy_Min = 0, time_MoveToEnemy_Max = 0;
    bool isMoveRangeAttack = false;  // otherwise move inside the attack range (else stay)
    float time_MoveRangeAttack_Min = 0, time_MoveRangeAttack_Max = 0;
    bool isDelayAttack = false;
    float time_DelayAttack_Min = 0, time_DelayAttack_Max = 0;  // run toward the target
    float time_Attack_Min = 0, time_Attack_Max = 0;            // the attack window
    int32_t rate_NewNode = 0;  // chance to pick a new roaming node after a throw
    bool isMoveEnemy_Dodge = false;
    float time_MoveDodge_Min = 0, time_MoveDodge_Max = 0;
    float time_MoveEnemy_Run_Min = 0, time_MoveEnemy_Run_Max = 0;    // roaming run
    float time_MoveEnemy_Idle_Min = 0, time_MoveEnemy_Idle_Max = 0;  // roaming pause
    float rate_MoveToItem = 0;  // chance to walk to a nearby energy pickup
    bool isNoAttack = false;    // never throws; the weapon model is hidden
    bool isNoStartAttack = false;
    bool isMoveEnemy_Excape = false;
    bool isMoveEnemy_Chase = false;
    int32_t levelStart = 0;
    int32_t hpStart = 0;
};
