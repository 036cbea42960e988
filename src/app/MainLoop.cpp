/*
 * Runs engine frames one after another, checking the quit request and both bounds before each, so
 * a bound of 0 runs none.
 */
#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/FramePacer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

RunStats MainLoop::Run(Engine& engine, bool fast, std::optional<double> seconds,
                       std::optional<int64_t> frames) {
    using Clock = std::chrono::steady_clock;
    RunStats stats;
    auto last = Clock::now();
    FramePacer pacer(last);
    double simulated = 0;
    while (!Application::quitRequested()) {
        if (frames && stats.frames >= *frames) break;
        // Sixty additions of 1/60 can land a hair under 1.0; the tolerance stops that from costing
        // a 61st frame.
        if (seconds && simulated >= *seconds - 1e-9) break;
        double frameTime = 1.0 / std::max(1, Application::targetFrameRate());
        double dt;
        if (fast) {
            dt = frameTime;
        } else {
            std::this_thread::sleep_until(pacer.Next(frameTime, Clock::now()));
            auto now = Clock::now();
            // The step is the time measured between wake-ups, not the pacer's slot length, so
            // simulated time follows the real clock.
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        engine.Frame(dt);
        simulated += dt;
        ++stats.frames;
    }
    stats.fixedSteps = engine.time().fixedStepCount;
    stats.simulatedSeconds = simulated;
    return stats;
}
