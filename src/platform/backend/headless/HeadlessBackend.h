#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/input/ScriptedPointer.h"

// No window: input comes from a scripted pointer, the screen has a fixed
// size, and nothing is drawn (cameras and widgets still compute).
class HeadlessBackend : public EngineSystem {
  public:
    HeadlessBackend(int width = 540, int height = 960);
    void BeginFrame() override;
    ScriptedPointer& pointer() { return pointer_; }

  private:
    ScriptedPointer pointer_;
};
