/*
 * Turns a parameter value into its sent text by indexing a table kept in enum order; the assertion
 * catches a wrong count (22 names for values 0 to 21), not swapped entries.
 */
#include "services/FireBaseParams.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array names = {
    "play_time", "play_time_session",
    "mode",      "material",
    "weapon",    "skin",
    "top",       "amount_kill",
    "type",      "rank_user",
    "gold",      "result",
    "revive",    "day",
    "amount",    "source",
    "spent_for", "time_stamp",
    "ability",   "map",
    "level",     "time",
};
static_assert(names.size() == size_t(FireBaseParams::time) + 1, "one name per value");

}  // namespace

const char* ToString(FireBaseParams value) {
    return names[size_t(value)];
}
