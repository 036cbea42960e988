#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Collider;
class GameObject;
class TweenPosition;

// An energy pickup of the arena. A fighter (tagged "Leader" or "Player")
// that touches it takes it; one without a charge gets one (its next throw
// is an ultimate). 5 seconds later the pickup comes back at the next point
// of the scene's cycle (MatchRoster.listIDNode_Energy, cursor
// idNode_Energy). References are set by the scene.
class Energy : public Component {
  public:
    static constexpr float kReturnDelay = 5;  // seconds

    Ref<GameObject> obj_3D;      // the visible pickup
    Ref<Collider> collider;      // its trigger
    Ref<TweenPosition> twn_Pos;  // played when it comes back

    // Shown and waiting to be taken.
    bool IsShown() const;
    void OnTriggerEnter(Collider& other) override;

  private:
    void Return();
};
