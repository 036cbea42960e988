/*
 * Runs a callback after a game-time delay by hosting a small coroutine on the owner.
 */
#include "platform/engine/Timer.h"

#include "platform/engine/Component.h"

namespace {
// Parameters are taken by value so that the callback lives in the coroutine across the wait.
Sequence ScheduleRoutine(float delay, std::function<void()> callback) {
    co_await Wait(delay);
    callback();
}
}  // namespace

SequenceHandle Timer::Schedule(Component* owner, float delay, std::function<void()> callback) {
    // Without an owner nothing is scheduled, and the handle has id 0.
    if (!owner) return {};
    return owner->StartSequence(ScheduleRoutine(delay, std::move(callback)));
}
