#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

// Turns a drag of the primary pointer on the arena (not one that began on a
// widget) into the player's steering direction: the offset from where the
// pointer went down, laid flat on the ground (screen x to world x, screen y
// to world z). Only its direction matters. A tap without a drag leaves the
// last one in place.
class TouchRotateSingle : public Component {
  public:
    bool dragging = false;
    Vector3 center;     // screen pixels where the drag began
    Vector3 direction;  // current drag offset in screen pixels
    // Read by the player each physics step; zero until the first drag.
    static inline Vector3 eulerRotation;

    void Awake() override;
    void FixedUpdate() override;
};
