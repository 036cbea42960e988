#pragma once

#include <string>

// A platform layer (input, physics, navigation, rendering, UI) that takes
// part in the frame. Systems run in the order they were added.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Start of a frame, before any callback (input is read here).
    virtual void BeginFrame() {}
    // After each fixed step's FixedUpdate calls (the physics step).
    virtual void AfterFixedUpdate() {}
    // After Update, before sequences resume.
    virtual void AfterUpdate() {}
    // After LateUpdate.
    virtual void Render() {}
    // After deferred destroys and scene swaps.
    virtual void EndFrame() {}
    // A scene's builder has run; its objects exist but have not woken yet.
    virtual void OnSceneBuilt(const std::string& /*sceneName*/) {}
};
