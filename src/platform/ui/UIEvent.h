#pragma once

#include <functional>
#include <vector>

// Handlers called in the order they were added. A handler may add or clear
// handlers while the event runs; changes apply from the next Invoke.
template <class... Args>
class UIEvent {
  public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    size_t listenerCount() const { return handlers_.size(); }
    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& h : copy)
            if (h) h(args...);
    }

  private:
    std::vector<Handler> handlers_;
};
