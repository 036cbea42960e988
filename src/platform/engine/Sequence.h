#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/engine/CoroutineFramePool.h"

struct SequenceEntry;

// A timed routine written as a C++20 coroutine:
//   Sequence AttackRoutine() { co_await Wait(0.23f); ... }
// It does nothing until a component starts it with StartSequence. Awaiting
// another Sequence runs that one to its end first.
class Sequence {
  public:
    struct promise_type {
        SequenceEntry* entry = nullptr;  // set when started
        static void* operator new(std::size_t size) { return CoroutineFramePool::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            CoroutineFramePool::Give(frame, size);
        }
        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine over to whoever runs it.
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && noexcept { return {Release()}; }

  private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

// Identifies a started sequence; stopping an ended one does nothing.
struct SequenceHandle {
    uint64_t id = 0;
    bool IsRunning() const;
    void Stop();
};

// Awaitables. Game-time waits stand still while the time scale is 0.
struct GameTimeWait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct RealTimeWait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct UntilWait {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};
struct FrameWait {
    bool endOfFrame;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline GameTimeWait Wait(float seconds) {
    return {seconds};
}
inline RealTimeWait WaitRealtime(float seconds) {
    return {seconds};
}
inline UntilWait WaitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}
inline FrameWait NextFrame() {
    return {false};
}
inline FrameWait EndOfFrame() {
    return {true};
}
