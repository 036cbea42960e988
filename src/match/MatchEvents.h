#pragma once

#include <cstdint>

#include "platform/engine/Signal.h"

// What happens in a match that the screens above it show. Raised where it
// happens, heard by the screen manager and the forms, which own their
// subscriptions. Main thread only.
struct MatchEvents {
    // The player killed a fighter, worth these points.
    static inline Signal<int32_t> playerKill;
    // The player grew a size from a kill.
    static inline Signal<> playerSizeUp;
    // The player's Zombie City shields changed: one was used, or a revive
    // gave them all back.
    static inline Signal<> shieldChanged;
    // The player is down and may be revived.
    static inline Signal<> playerDown;
    // The match is over; its results come up after `delay` seconds. `killer`
    // is the fighter that killed the player (0 on a win).
    static inline Signal<float, int32_t> matchEnded;
    // A Zombie City day is over: `day` is the save's zombie_level it was
    // played at, `won` whether the player stood at the end. Raised right
    // after matchEnded; the next day is booked by its listener.
    static inline Signal<int32_t, bool> dayEnded;
    // The player walked out of the tutorial's course, which is booked as
    // done; the arena comes next, without the results.
    static inline Signal<> tutorialLeft;
};
