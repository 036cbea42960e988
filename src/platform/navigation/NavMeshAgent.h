#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Vector3.h"

class NavigationWorld;

// An agent of the navigation crowd: it walks its object over the navigation
// mesh towards a destination, around buildings and other agents. While the
// agent is enabled its object's transform follows it each frame (after
// Update), on the mesh; moving the transform from code puts the agent
// there. A disabled agent is out of the crowd and leaves its object alone.
//
// Units: world units, seconds, degrees. Requests that cannot be served
// (no mesh, no mesh near the agent) return false and leave the agent where
// it is; each agent logs such a failure once until a request succeeds.
class NavMeshAgent : public Component {
  public:
    ~NavMeshAgent() override;

    // Heads for the point of the mesh nearest to `target`.
    bool SetDestination(Vector3 target);
    // The point it heads for (the requested one, moved onto the mesh).
    Vector3 destination() const { return destination_; }
    // Distance left along the path; 0 without a destination.
    float remainingDistance() const;
    bool hasPath() const;
    bool isOnNavMesh() const { return slot_ >= 0; }
    Vector3 velocity() const;
    // Moves the agent and its object to the mesh point nearest `position`
    // and drops its destination.
    bool Warp(Vector3 position);

    float speed() const { return speed_; }
    void SetSpeed(float v) { speed_ = v; }
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float v) { acceleration_ = v; }
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float v) { angularSpeed_ = v; }
    // It stops once the remaining distance is this short.
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float v) { stoppingDistance_ = v; }
    // Turns the object to face where it walks, at `angularSpeed`.
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool v) { updateRotation_ = v; }
    // Stands still, keeping its destination.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool v) { isStopped_ = v; }
    // Scaled by the larger of the object's x and z scales.
    float radius() const { return radius_; }
    void SetRadius(float v) { radius_ = v; }
    float height() const { return height_; }
    void SetHeight(float v) { height_ = v; }

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class NavigationWorld;

    // Logs the warning `message()` makes, once until the agent next gets a
    // destination; the text is made only when it is logged, as a failing
    // call may come every step.
    template <class MakeMessage>
    void LogOnce(MakeMessage&& message) {
        if (logged_) return;
        logged_ = true;
        Debug::LogWarning(message());
    }

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool updateRotation_ = true;
    bool isStopped_ = false;

    Vector3 destination_{};
    bool hasDestination_ = false;
    bool logged_ = false;
    NavigationWorld* world_ = nullptr;
    int32_t index_ = -1;  // in the world's list while enabled
    int slot_ = -1;       // in the crowd while on the mesh
    Vector3 written_{};   // where the world last put the object
    // The transform's world version after the world last wrote it, and the
    // yaw it wrote (degrees; valid while `yawKnown_`): an untouched transform
    // is neither read back nor turned from its matrix.
    uint64_t writtenVersion_ = 0;
    float writtenYaw_ = 0;
    bool yawKnown_ = false;
    float flatScale_ = 1;       // the larger of the x and z scales, per step
    float heightScale_ = 1;     // the y scale, per step
    bool coasts_ = false;       // free to go on at its velocity between steerings
    Vector3 headedVelocity_{};  // the velocity `heading_` (degrees) was taken from
    float heading_ = 0;
};
