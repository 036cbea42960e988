#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

// Bobs the object up and down around its starting local position and rocks
// it to and fro about its vertical axis, on game time. Looks only: with no
// render device (headless runs, tests, benchmarks) it switches itself off
// and costs nothing per frame.
class Hover : public Component {
  public:
    float bobHeight = 0.15f;   // local units above and below the start
    float bobSeconds = 1.6f;   // one swing up and down
    float rockDegrees = 35;    // either side of the starting facing
    float rockSeconds = 2.4f;  // one swing left and right
    float phase = 0;           // [0, 1) of both swings, so neighbours move apart

    void Awake() override;
    void Update() override;

  private:
    Vector3 base_;
    float bob_ = 0, rock_ = 0;  // where in each swing, [0, 1)
};
