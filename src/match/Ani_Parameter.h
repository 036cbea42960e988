#pragma once

#include <cstdint>

// Boolean parameters of a fighter's animation controller; the parameter's
// name is the value's name.
enum class Ani_Parameter : int32_t {
    IsIdle = 0,
    IsDead = 1,
    IsAttack = 2,
    IsWalk = 3,
    IsWin = 4,
    IsDance = 5,
    IsUlti = 6,
    IsBite = 7,
};

const char* ToString(Ani_Parameter parameter);
