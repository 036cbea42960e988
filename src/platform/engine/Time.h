#pragma once

#include <cstdint>

// Read-only view of the current engine's clocks, plus the time scale.
struct Time {
    // Inside FixedUpdate this is the fixed step.
    static float deltaTime();
    static float fixedDeltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int64_t frameCount();
    static uint64_t fixedStepCount();
};
