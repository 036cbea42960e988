#pragma once

#include <cstdint>

// The engine's clocks, advanced by Engine::Frame. Seconds throughout.
struct TimeState {
    double time = 0;          // scaled game time
    double unscaledTime = 0;  // real time since start, as the frames were given
    double fixedTime = 0;     // game time of the last fixed step
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // cap on game time per frame
    int maxFixedStepsPerFrame = 8;
    int64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    double accumulator = 0;
    bool inFixedStep = false;
};
