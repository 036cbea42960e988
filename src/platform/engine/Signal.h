#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Subscription.h"

// A typed event raised by the side that knows what happened and heard by
// those above it. Handlers run in the order they subscribed. A handler may
// subscribe or unsubscribe (itself or others) while the signal runs: one
// taken off is not called any more, one added waits for the next Emit.
// Main thread only.
template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    Signal() : slots_(std::make_shared<List>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = ++slots_->lastId;
        slots_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(slots_, id);
    }

    void Emit(Args... args) const {
        std::shared_ptr<List> keep = slots_;  // a handler may destroy the signal's owner
        ++keep->emitting;
        const size_t count = keep->entries.size();
        for (size_t i = 0; i < count && i < keep->entries.size(); ++i) {
            std::shared_ptr<Handler> handler = keep->entries[i].handler;
            if (handler && *handler) (*handler)(args...);
        }
        if (--keep->emitting == 0) keep->Compact();
    }

    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : slots_->entries) n += e.handler != nullptr;
        return n;
    }

  private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;  // null once unsubscribed
    };
    struct List : signal_detail::Slots {
        std::vector<Entry> entries;
        uint64_t lastId = 0;
        int emitting = 0;
        void Remove(uint64_t id) override {
            for (auto& e : entries)
                if (e.id == id) e.handler = nullptr;
            if (emitting == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return e.handler == nullptr; });
        }
    };
    std::shared_ptr<List> slots_;
};
