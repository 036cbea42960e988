#pragma once

#include <cstdint>
#include <string>

// What loading the save reports to analytics at the start of a run. The
// analytics front implements it and registers itself with DataLoader, which
// cannot depend on the services library that is built on top of it.
class SessionAnalytics {
  public:
    virtual ~SessionAnalytics() = default;
    virtual void post_event_start_session(int32_t play_time, int32_t material,
                                          const std::string& weapon, int32_t skin) = 0;
    // May throw; the loader logs the failure and goes on.
    virtual void OnSetUserProperty() = 0;
};
