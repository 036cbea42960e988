/*
 * Looks the name up by the parameter's value, so the table must keep the enumeration's order; a
 * value outside it gives "?".
 */
#include "match/Ani_Parameter.h"

#include <array>
#include <cstddef>

const char* ToString(Ani_Parameter parameter) {
    static constexpr std::array<const char*, 8> names{"IsIdle", "IsDead",  "IsAttack", "IsWalk",
                                                      "IsWin",  "IsDance", "IsUlti",   "IsBite"};
    auto i = static_cast<size_t>(parameter);
    return i < names.size() ? names[i] : "?";
}
