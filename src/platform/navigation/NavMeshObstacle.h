#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

class NavigationWorld;
class NavMeshAgent;

// A round obstacle that agents steer around and never enter while it is
// enabled: no agent's centre comes closer to the object's position than
// `radius` plus the agent's radius. It moves with its object. An agent on
// the same object is not kept out by it. `radius` is in world units, scaled
// by the larger of the object's x and z scales.
class NavMeshObstacle : public Component {
  public:
    ~NavMeshObstacle() override;

    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class NavigationWorld;

    float radius_ = 0.5f;
    NavigationWorld* world_ = nullptr;
    int32_t index_ = -1;  // in the world's list while enabled
    int slot_ = -1;       // its stand-in agent in the crowd, if any
    // The enabled agent on the same object, kept by the world; null if none.
    NavMeshAgent* own_ = nullptr;
    Vector3 at_{};      // the object's position when the stand-in was placed
    Vector3 placed_{};  // the stand-in's point on the mesh
};
