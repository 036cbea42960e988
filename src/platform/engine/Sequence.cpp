/*
 * Connects coroutines to the current engine's runner. A Sequence owns its coroutine until Release
 * hands it on; after that, each awaitable reports its wait through the entry stored in the
 * promise. The runner sets that entry on start, so these awaits need a started sequence.
 */
#include "platform/engine/Sequence.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SequenceRunner.h"

void Sequence::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrowing gives access to the current exception's type. Once it is logged, the
        // coroutine reaches its final suspend and counts as ended, so a waiting parent goes on.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("exception in a sequence: ") + e.what());
    } catch (...) {
        Debug::LogError("exception in a sequence");
    }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (h_) h_.destroy();
}

bool Sequence::ChildAwaiter::await_suspend(Handle parent) {
    // Returning false resumes the parent at once, which is what happens when the child ends
    // without waiting.
    return Engine::Current().sequences().StartChild(child, *parent.promise().entry);
}

bool SequenceHandle::IsRunning() const {
    return id != 0 && Engine::HasCurrent() && Engine::Current().sequences().IsRunning(id);
}

void SequenceHandle::Stop() {
    if (id != 0 && Engine::HasCurrent()) Engine::Current().sequences().Stop(id);
    // Id 0 means no sequence, so a second Stop does nothing.
    id = 0;
}

void GameTimeWait::await_suspend(Sequence::Handle h) const {
    Engine::Current().sequences().SetGameWait(*h.promise().entry, seconds);
}

void RealTimeWait::await_suspend(Sequence::Handle h) const {
    Engine::Current().sequences().SetRealWait(*h.promise().entry, seconds);
}

void UntilWait::await_suspend(Sequence::Handle h) {
    Engine::Current().sequences().SetUntilWait(*h.promise().entry, std::move(predicate));
}

void FrameWait::await_suspend(Sequence::Handle h) const {
    Engine::Current().sequences().SetFrameWait(*h.promise().entry, endOfFrame);
}
