#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Vector3.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMesh.h"

class NavMeshAgent;
class NavMeshObstacle;

// Navigation of one engine: the mesh and the crowd that walks the agents.
//
// The mesh is made from the scene each time a scene has been built, and on
// Rebuild(), by the rule of NavMeshInput (taken from NavMeshCache when the
// same input was built before): the tops of the boxes on the
// ground layer (8) are walkable, every other static solid box (buildings,
// walls, props) is cut out of them, and the rest is shrunk by the agent
// radius. Agents move once per fixed step, after the FixedUpdate calls, by
// the fixed step (they stand still at time scale 0); the crowd steers them
// every other step.
class NavigationWorld : public EngineSystem {
  public:
    NavigationWorld();
    explicit NavigationWorld(const NavMesh::Settings& settings);
    ~NavigationWorld() override;

    // The current engine's world, or null when none is installed.
    static NavigationWorld* Find();

    void OnSceneBuilt(const std::string& sceneName) override;
    void AfterFixedUpdate() override;

    // Makes the mesh anew from the objects that exist now and puts every
    // enabled agent back on it; false when the scene has no walkable ground.
    bool Rebuild();
    bool hasMesh() const { return !mesh_.empty(); }
    const NavMesh& mesh() const { return mesh_; }
    // The mesh point nearest to `p` within `maxDistance` (ground plane), or none.
    std::optional<Vector3> NearestPoint(Vector3 p, float maxDistance) const;
    // Moves the agents by `dt` seconds (AfterFixedUpdate calls this).
    void Update(float dt);

  private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    void Attach(NavMeshAgent& agent);
    void Detach(NavMeshAgent& agent);
    void Attach(NavMeshObstacle& obstacle);
    void Detach(NavMeshObstacle& obstacle);

    void ResetCrowd(int capacity);
    bool Place(NavMeshAgent& agent);
    void Unplace(NavMeshAgent& agent);
    bool Grow();
    static void MeasureScale(NavMeshAgent& agent);
    NavCrowd::Params ParamsOf(const NavMeshAgent& agent, float remaining) const;
    void SyncObstacles();
    void KeepOutOfObstacles();
    // Puts the object where the agent is `ahead` seconds on at its velocity
    // and turns it by at most `dt` seconds of its angular speed.
    void WriteBack(NavMeshAgent& agent, float dt, float ahead);

    // From where the object stands: the crowd's distance less the way the
    // agent has coasted since the crowd last steered.
    float RemainingDistance(const NavMeshAgent& agent) const;
    bool SetDestination(NavMeshAgent& agent, Vector3 target);
    bool Warp(NavMeshAgent& agent, Vector3 position);

    NavMesh::Settings settings_;
    NavMesh mesh_;
    NavCrowd crowd_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    // An agent's crowd position and flat radius, for the obstacles' pass.
    struct Placed {
        NavMeshAgent* agent;
        Vector3 at;
        float radius;
    };
    std::vector<Placed> near_;  // kept between steps: no allocation per step
    uint64_t stepCount_ = 0;
    float sinceCrowd_ = 0;  // seconds since the crowd last steered
};
