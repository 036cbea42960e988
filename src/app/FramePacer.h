#pragma once

#include <chrono>

// The wake-up times of the window's frames, on a fixed schedule of one
// frame time apart: a late wake-up does not push the frames after it back
// (under vsync that drift would cost a whole refresh every second or so),
// and a loop that fell more than a frame behind starts a new schedule
// instead of rushing through the frames it missed.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : deadline_(start) {}
    // When the next frame starts, `frameSeconds` after the last one's slot.
    Clock::time_point Next(double frameSeconds, Clock::time_point now);

  private:
    Clock::time_point deadline_;
};
