/*
 * Answers from the current engine's clocks and keeps no state of its own. deltaTime and time
 * switch to the fixed-step values while a fixed step runs, so the same component code works in
 * either kind of update.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace {
const TimeState& T() {
    return Engine::Current().time();
}
}  // namespace

float Time::deltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    Engine::Current().time().timeScale = std::max(0.0f, scale);
}
float Time::time() {
    return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time);
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    // The same clock as unscaledTime: it moves with the frames, not between two calls within one.
    return static_cast<float>(T().unscaledTime);
}
int64_t Time::frameCount() {
    return T().frameCount;
}
uint64_t Time::fixedStepCount() {
    return T().fixedStepCount;
}
