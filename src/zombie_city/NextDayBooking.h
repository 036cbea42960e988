#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Subscription.h"

// Books the next Zombie City day when one is won: the save's day moves on
// (the last day of the last city is kept), and the menu's day with it
// unless the day won was Day Z. A lost day is played again. One per Zombie
// City scene; the results that follow show the day played.
class NextDayBooking : public Component {
  public:
    void Awake() override;

  private:
    // The day after `day` (a zombie_level), which was won.
    static void BookDayAfter(int32_t day);

    Subscription dayEnded_;
};
