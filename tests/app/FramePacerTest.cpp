#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace {
using Clock = FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

double MsSince(Clock::time_point start, Clock::time_point t) {
    return Ms(t - start).count();
}
}  // namespace

// Frames that wake a little late, or work for most of their slot, keep the
// schedule: the late part is not added to the next frame.
TEST(FramePacer, LateWakeUpsDoNotPushTheScheduleBack) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    const double frame = 1.0 / 60;
    for (int k = 1; k <= 600; ++k) {
        Clock::time_point woke = start + std::chrono::duration_cast<Clock::duration>(
                                             Ms(1000.0 * (k - 1) / 60 + 0.3 + (k % 7)));
        Clock::time_point next = pacer.Next(frame, woke);
        ASSERT_NEAR(MsSince(start, next), 1000.0 * k / 60, 0.01) << "frame " << k;
    }
}

// A frame that ran past the next slot starts the following one at once;
// one more than a frame behind starts a new schedule from now, with no
// burst of frames to catch up.
TEST(FramePacer, ALongStallStartsANewScheduleWithoutACatchUpBurst) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    const double frame = 0.02;
    auto at = [&](double ms) {
        return start + std::chrono::duration_cast<Clock::duration>(Ms(ms));
    };
    EXPECT_NEAR(MsSince(start, pacer.Next(frame, at(0))), 20, 1e-6);
    EXPECT_NEAR(MsSince(start, pacer.Next(frame, at(35))), 40, 1e-6) << "late, within a frame";
    EXPECT_NEAR(MsSince(start, pacer.Next(frame, at(500))), 500, 1e-6) << "stalled";
    EXPECT_NEAR(MsSince(start, pacer.Next(frame, at(501))), 520, 1e-6);
}
