#pragma once

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

namespace TimerRoutine {
// The callback lives in the sequence's frame, which comes from the frame
// pool: a timer asks nothing of the heap, whatever its callback holds.
template <class Callback>
Sequence After(float delay, Callback callback) {
    co_await Wait(delay);
    callback();
}
}  // namespace TimerRoutine

struct Timer {
    // Runs `callback` once after `delay` seconds of game time, hosted by
    // `owner`: dropped if the owner is deactivated or destroyed first.
    template <class Callback>
    static SequenceHandle Schedule(Component* owner, float delay, Callback callback) {
        if (!owner) return {};
        return owner->StartSequence(TimerRoutine::After(delay, std::move(callback)));
    }
};
