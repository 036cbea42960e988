#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/engine/Engine.h"
#include "platform/input/ScriptedPointer.h"

// A fresh engine on the headless backend with a temporary data folder, a
// seeded Random and a scripted pointer, stepped explicitly.
class TestWorld {
  public:
    explicit TestWorld(uint64_t seed = 12345);
    // On an existing data folder, which is left in place (a restart).
    TestWorld(uint64_t seed, const std::string& dataFolder);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Engine& engine() { return *engine_; }
    ScriptedPointer& pointer() { return backend_->pointer(); }
    const std::string& dataFolder() const { return dataFolder_; }

    // One frame of `dt` real seconds.
    void Frame(double dt = 1.0 / 60.0);
    // Frames of `frame` seconds until `seconds` have passed.
    void Step(double seconds, double frame = 1.0 / 60.0);
    // Loads a registered scene and runs the frame that swaps it in.
    void LoadScene(const std::string& name);

  private:
    void Open(uint64_t seed);

    std::string dataFolder_;
    bool ownsFolder_ = true;
    std::unique_ptr<Engine> engine_;
    HeadlessBackend* backend_ = nullptr;
};
