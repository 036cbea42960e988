#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"

class dtCrowd;
class NavMesh;

// The Detour crowd that steers every agent over one NavMesh: path finding,
// avoidance of other agents, separation. Agents are addressed by slot;
// positions are world units, speeds units per second.
class NavCrowd {
  public:
    struct Params {
        float radius = 0.5f;
        float height = 2.0f;
        float maxSpeed = 3.5f;
        float maxAcceleration = 8.0f;
        bool pinned = false;  // stands still, and others steer around it
    };
    enum class Target { None, Pending, Valid, Failed };

    NavCrowd();
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Empties the crowd and sizes it for `capacity` agents on `mesh`.
    bool Init(const NavMesh& mesh, int capacity, float maxAgentRadius);
    void Clear();
    int capacity() const { return capacity_; }

    // A new agent at `position`, which must be on the mesh; -1 when full.
    int Add(Vector3 position, const Params& params);
    void Remove(int slot);
    void SetParams(int slot, const Params& params);
    // Heads for `target` (a point on the mesh, on `polygon`). A target close
    // to the current one moves the end of the current path instead of
    // planning anew.
    bool RequestTarget(int slot, Vector3 target, uint32_t polygon);
    void ResetTarget(int slot);
    // Puts the agent at `position` on `polygon`, standing, with no target.
    void Teleport(int slot, Vector3 position, uint32_t polygon);
    // Moves the agent along the mesh until its centre is `distance` away
    // from `center` (ground plane); nothing when it already is.
    void KeepOut(int slot, Vector3 center, float distance);

    void Update(float dt);

    Vector3 Position(int slot) const;
    Vector3 Velocity(int slot) const;
    Target target(int slot) const;
    // Along the planned path to the target; the straight distance while the
    // path is still being planned; 0 without a target.
    float RemainingDistance(int slot) const;

  private:
    dtCrowd* crowd_ = nullptr;
    const NavMesh* mesh_ = nullptr;
    int capacity_ = 0;
};
