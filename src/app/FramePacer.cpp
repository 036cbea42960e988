/*
 * Steps one stored deadline per call, so a late wake-up shortens the next wait.
 */
#include "app/FramePacer.h"

FramePacer::Clock::time_point FramePacer::Next(double frameSeconds, Clock::time_point now) {
    auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    deadline_ += frame;
    // With 20 ms frames, a deadline 15 ms past is kept, while one 25 ms past becomes `now`.
    if (now - deadline_ > frame) deadline_ = now;
    return deadline_;
}
