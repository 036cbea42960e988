#pragma once

// The analytics event parameters the game sends, in their declared order; each value's
// name is the text sent (ToString).
enum class FireBaseParams {
    play_time,
    play_time_session,
    mode,
    material,
    weapon,
    skin,
    top,
    amount_kill,
    type,
    rank_user,
    gold,
    result,
    revive,
    day,
    amount,
    source,
    spent_for,
    time_stamp,
    ability,
    map,
    level,
    time,
};

// The value's own name, e.g. "play_time".
const char* ToString(FireBaseParams value);
