/*
 * Turns a state into its name by using the value as an index, so the table must stay in step with
 * the enumeration.
 */
#include "match/Ani_State.h"

#include <array>
#include <cstddef>

const char* ToString(Ani_State state) {
    static constexpr std::array<const char*, 23> names{
        "None",
        "Idle",
        "Walk",
        "Run",
        "Attack",
        "Dance",
        "Dead",
        "Win",
        "OutGame_Dead",
        "OutGame_Idle",
        "Free_Run",
        "Free_Idle",
        "Attack_RunToEnemy",
        "Attack_IdleStartAutoAttack",
        "Attack_IdleDelayAttack",
        "Attack_IdleWaitAttack",
        "Attack_Attack",
        "Attack_IdleAfterAttack",
        "Attack_RunToDodge",
        "Dead_Dead",
        "Ulti",
        "Attack_Ulti",
        "Attack_Zombie",
    };
    // A negative value becomes a very large size_t, so the single comparison below covers both
    // ends: -1 and 23 each give "?".
    auto i = static_cast<size_t>(state);
    return i < names.size() ? names[i] : "?";
}
