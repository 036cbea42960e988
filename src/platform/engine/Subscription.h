#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace signal_detail {
// What a subscription needs of its signal, whatever the signal's arguments.
class Slots {
  public:
    virtual ~Slots() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace signal_detail

// The listener's side of a signal: while it lives, the handler is called;
// destroying or resetting it takes the handler off, so a listener that owns
// its subscription is never called after it is gone. Move-only.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<signal_detail::Slots> slots, uint64_t id)
        : slots_(std::move(slots)), id_(id) {}
    Subscription(Subscription&& o) noexcept : slots_(std::move(o.slots_)), id_(o.id_) {
        o.slots_.reset();
    }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            slots_ = std::move(o.slots_);
            id_ = o.id_;
            o.slots_.reset();
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto slots = slots_.lock()) slots->Remove(id_);
        slots_.reset();
    }
    bool active() const { return !slots_.expired(); }

  private:
    std::weak_ptr<signal_detail::Slots> slots_;
    uint64_t id_ = 0;
};
