/*
 * Wraps a Detour crowd: agents are added with converted parameters, given targets, advanced
 * together by Update, and read back by slot. Init must succeed before the calls that work on a
 * slot, as most of them use the crowd without testing for it. The crowd keeps pointing into the
 * NavMesh it was given, so that mesh must outlive it, and rebuilding the mesh calls for a new
 * Init. Several methods edit Detour's agent record directly and have to keep its corridor,
 * position and target fields in step.
 */
#include "platform/navigation/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

#include "platform/navigation/NavMesh.h"

namespace {

// A target moved by less than this keeps its path and only moves its end.
constexpr float kRetargetDistance = 1.0f;

// A pinned agent gets no speed, acceleration or steering flags, so it cannot move by itself. The
// ranges scale with the radius: at 0.5, neighbours are looked for within 6 units and paths are
// shortened over 15.
dtCrowdAgentParams ToDetour(const NavCrowd::Params& p) {
    dtCrowdAgentParams d{};
    d.radius = p.radius;
    d.height = p.height;
    d.maxAcceleration = p.pinned ? 0 : p.maxAcceleration;
    d.maxSpeed = p.pinned ? 0 : p.maxSpeed;
    d.collisionQueryRange = p.radius * 12;
    d.pathOptimizationRange = p.radius * 30;
    d.separationWeight = 2;
    // No periodic topology re-optimisation: the mesh never changes during a
    // match, and in the match benchmark it cost more than it gave.
    d.updateFlags = p.pinned ? 0
                             : DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                   DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    d.obstacleAvoidanceType = 0;
    d.queryFilterType = 0;
    return d;
}

Vector3 V(const float* f) {
    return {f[0], f[1], f[2]};
}

float FlatDistance(const float* a, const float* b) {
    float dx = a[0] - b[0], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

NavCrowd::NavCrowd() = default;

NavCrowd::~NavCrowd() {
    Clear();
}

void NavCrowd::Clear() {
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    mesh_ = nullptr;
    capacity_ = 0;
}

bool NavCrowd::Init(const NavMesh& mesh, int capacity, float maxAgentRadius) {
    Clear();
    if (mesh.empty()) return false;
    crowd_ = dtAllocCrowd();
    if (!crowd_->init(capacity, maxAgentRadius, mesh.mesh())) {
        Clear();
        return false;
    }
    // A lighter avoidance sampling than Detour's default keeps a full arena
    // of agents cheap; separation does the rest.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(0, &avoid);
    // Slot 0 of both the avoidance settings and the filters is the one ToDetour selects for every
    // agent.
    dtQueryFilter* filter = crowd_->getEditableFilter(0);
    *filter = mesh.filter();
    mesh_ = &mesh;
    capacity_ = capacity;
    return true;
}

int NavCrowd::Add(Vector3 position, const Params& params) {
    if (!crowd_) return -1;
    const float p[3] = {position.x, position.y, position.z};
    dtCrowdAgentParams d = ToDetour(params);
    return crowd_->addAgent(p, &d);
}

void NavCrowd::Remove(int slot) {
    // The slot test lets the -1 of a failed Add be passed back here.
    if (crowd_ && slot >= 0) crowd_->removeAgent(slot);
}

void NavCrowd::SetParams(int slot, const Params& params) {
    dtCrowdAgentParams d = ToDetour(params);
    crowd_->updateAgentParameters(slot, &d);
}

bool NavCrowd::RequestTarget(int slot, Vector3 target, uint32_t polygon) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    if (!ag || !ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
    const float t[3] = {target.x, target.y, target.z};
    // Only a finished path that is not due for replanning can have its end dragged along; this
    // spares a search each time a followed target takes a small step.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->targetReplan &&
        dtVdist(t, ag->targetPos) < kRetargetDistance) {
        ag->corridor.moveTargetPosition(t, mesh_->query(), &mesh_->filter());
        // The corridor may stop the end short of the requested point, so the agent's target is
        // read back from it, not copied from the request.
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        ag->targetRef = ag->corridor.getLastPoly();
        return true;
    }
    // The same point again, within 0.0001 units, leaves the running request alone; a caller
    // repeating its target each frame would otherwise restart the search every time.
    if (ag->targetState != DT_CROWDAGENT_TARGET_NONE &&
        ag->targetState != DT_CROWDAGENT_TARGET_FAILED && dtVdistSqr(t, ag->targetPos) < 1e-8f)
        return true;
    return crowd_->requestMoveTarget(slot, polygon, t);
}

void NavCrowd::ResetTarget(int slot) {
    crowd_->resetMoveTarget(slot);
}

void NavCrowd::Teleport(int slot, Vector3 position, uint32_t polygon) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    if (!ag || !ag->active) return;
    const float p[3] = {position.x, position.y, position.z};
    // Corridor, wall boundary, neighbours and corners all describe the old place, so they are
    // dropped along with the velocity; otherwise the next update would steer by them.
    ag->corridor.reset(polygon, p);
    ag->boundary.reset();
    ag->partial = false;
    ag->topologyOptTime = 0;
    ag->targetReplanTime = 0;
    ag->nneis = 0;
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->vel, 0, 0, 0);
    dtVcopy(ag->npos, p);
    ag->desiredSpeed = 0;
    ag->ncorners = 0;
    // Polygon 0 means off the mesh: RequestTarget and KeepOut then refuse this agent until it is
    // teleported onto a real polygon.
    ag->state = polygon ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
    crowd_->resetMoveTarget(slot);
}

void NavCrowd::KeepOut(int slot, Vector3 center, float distance) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    if (!ag || !ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
    float dx = ag->npos[0] - center.x, dz = ag->npos[2] - center.z;
    float d = std::sqrt(dx * dx + dz * dz);
    if (d >= distance) return;
    // At the very centre there is no direction to push along, so +x is picked.
    if (d < 1e-4f) {
        dx = 1;
        dz = 0;
        d = 1;
    }
    // With the centre at (0, 0), the agent at (3, 4) and a distance of 10, d is 5 and the goal is
    // (6, 8).
    const float out[3] = {center.x + dx / d * distance, ag->npos[1], center.z + dz / d * distance};
    // Moving through the corridor keeps the agent on the mesh and its path attached; a wall can
    // stop it short of the goal.
    ag->corridor.movePosition(out, mesh_->query(), &mesh_->filter());
    dtVcopy(ag->npos, ag->corridor.getPos());
}

void NavCrowd::Update(float dt) {
    if (crowd_ && dt > 0) crowd_->update(dt, nullptr);
}

Vector3 NavCrowd::Position(int slot) const {
    return V(crowd_->getAgent(slot)->npos);
}

Vector3 NavCrowd::Velocity(int slot) const {
    return V(crowd_->getAgent(slot)->vel);
}

NavCrowd::Target NavCrowd::target(int slot) const {
    switch (crowd_->getAgent(slot)->targetState) {
        case DT_CROWDAGENT_TARGET_NONE:
            return Target::None;
        case DT_CROWDAGENT_TARGET_FAILED:
            return Target::Failed;
        case DT_CROWDAGENT_TARGET_VALID:
        case DT_CROWDAGENT_TARGET_VELOCITY:
            return Target::Valid;
        // The remaining states are the stages of a path request that is queued or being searched.
        default:
            return Target::Pending;
    }
}

// Heights are ignored throughout. An agent at (0, 0) with corners (3, 4) and (3, 10), the last
// being the end, has 5 + 6 = 11 to go.
float NavCrowd::RemainingDistance(int slot) const {
    const dtCrowdAgent* ag = crowd_->getAgent(slot);
    switch (target(slot)) {
        case Target::None:
        case Target::Failed:
            return 0;
        case Target::Pending:
            return FlatDistance(ag->npos, ag->targetPos);
        case Target::Valid:
            break;
    }
    if (ag->ncorners == 0) return FlatDistance(ag->npos, ag->targetPos);
    float total = FlatDistance(ag->npos, &ag->cornerVerts[0]);
    for (int i = 1; i < ag->ncorners; ++i)
        total += FlatDistance(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
    const float* last = &ag->cornerVerts[(ag->ncorners - 1) * 3];
    // Detour keeps only the next few corners; when they stop before the path's end, the rest is
    // counted as a straight line, so the sum can fall short of the true path.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        total += FlatDistance(last, ag->targetPos);
    return total;
}
