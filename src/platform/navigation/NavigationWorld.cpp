/*
 * Walks agents over the navigation mesh by giving each a slot in a crowd and copying the crowd's
 * result back to its Transform. Rebuild fills the mesh and the crowd; Update then takes in objects
 * moved by other code, steers or coasts, and writes positions back. Slot numbers stored in agents
 * and obstacles hold only for the present crowd, so whatever empties or resets it must set them to
 * -1. An agent with slot -1 is attached but does not walk.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshInput.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace {

constexpr int kMinCapacity = 64;
// Fighters grow with their level; larger agents are steered as this large.
constexpr float kMaxAgentRadius = 3.0f;
// The crowd steers (paths, avoidance, separation) every second fixed step,
// by the time of both; agents coast at their velocity in the step between.
// Steering is most of a match's cost, and 25 steerings a second turn a
// fighter at its speeds as surely as 50.
constexpr int kStepsPerCrowdUpdate = 2;

// Absolute values keep the radius positive on a mirrored object.
float FlatScale(const Transform& t) {
    Vector3 s = t.lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.z));
}

std::string Where(Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

NavigationWorld::NavigationWorld() = default;

NavigationWorld::NavigationWorld(const NavMesh::Settings& settings) : settings_(settings) {}

NavigationWorld::~NavigationWorld() {
    // Whatever is still attached loses its pointer to this world here, so that it cannot follow it
    // after destruction.
    for (NavMeshAgent* a : agents_) {
        a->world_ = nullptr;
        a->index_ = -1;
        a->slot_ = -1;
    }
    for (NavMeshObstacle* o : obstacles_) {
        o->world_ = nullptr;
        o->index_ = -1;
        o->slot_ = -1;
        o->own_ = nullptr;
    }
}

NavigationWorld* NavigationWorld::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<NavigationWorld>() : nullptr;
}

void NavigationWorld::OnSceneBuilt(const std::string&) {
    Rebuild();
}

void NavigationWorld::AfterFixedUpdate() {
    Update(Time::fixedDeltaTime());
}

bool NavigationWorld::Rebuild() {
    // The crowd points into the old mesh: empty it first.
    crowd_.Clear();
    // Done before the early returns below, so that without ground or a mesh the agents count as
    // unplaced instead of holding slots of the emptied crowd.
    for (NavMeshAgent* a : agents_) a->slot_ = -1;
    for (NavMeshObstacle* o : obstacles_) o->slot_ = -1;
    NavMeshInput input = NavMeshInput::FromScene(Engine::Current());
    if (input.ground.empty()) {
        mesh_.Clear();
        return false;
    }
    // A map loaded before takes the mesh built then.
    NavMeshCache& cache = NavMeshCache::Shared();
    if (auto built = cache.Find(input, settings_)) {
        if (!mesh_.Load(std::move(built))) return false;
    } else {
        if (!mesh_.Build(input, settings_)) return false;
        // Reached only after a successful build, so an input that failed is tried again next time.
        cache.Keep(input, settings_, mesh_.data());
    }
    ResetCrowd(kMinCapacity);
    return true;
}

std::optional<Vector3> NavigationWorld::NearestPoint(Vector3 p, float maxDistance) const {
    Vector3 on;
    uint32_t polygon;
    if (!mesh_.Nearest(p, {maxDistance, settings_.agentHeight, maxDistance}, on, polygon))
        return std::nullopt;
    float dx = on.x - p.x, dz = on.z - p.z;
    // The search reaches maxDistance along x and z separately, so its corners lie farther off.
    // With maxDistance 2, a point 1.9 away on both axes gives 7.22 > 4 and is refused. Height does
    // not count here.
    if (dx * dx + dz * dz > maxDistance * maxDistance) return std::nullopt;
    return on;
}

void NavigationWorld::ResetCrowd(int capacity) {
    // Leaves room for twice what is attached now. 50 agents and 20 obstacles need 140, so a
    // capacity of 64 doubles to 256.
    int needed = static_cast<int>(2 * (agents_.size() + obstacles_.size()));
    capacity = std::max(capacity, kMinCapacity);
    while (capacity < needed) capacity *= 2;
    crowd_.Init(mesh_, capacity, kMaxAgentRadius);
    for (NavMeshAgent* a : agents_) a->slot_ = -1;
    for (NavMeshObstacle* o : obstacles_) o->slot_ = -1;
    for (NavMeshAgent* a : agents_) Place(*a);
}

// Starts a new crowd of at least twice the capacity. Slots change for everyone, so a caller must
// read them again afterwards.
bool NavigationWorld::Grow() {
    if (mesh_.empty()) return false;
    ResetCrowd(crowd_.capacity() * 2);
    return true;
}

void NavigationWorld::Attach(NavMeshAgent& agent) {
    agent.index_ = static_cast<int32_t>(agents_.size());
    agents_.push_back(&agent);
    for (NavMeshObstacle* o : obstacles_)
        if (o->gameObject() == agent.gameObject()) o->own_ = &agent;
    // Must come before Place, which requests a remembered destination again: a newly attached
    // agent starts without one.
    agent.hasDestination_ = false;
    Place(agent);
}

void NavigationWorld::Detach(NavMeshAgent& agent) {
    Unplace(agent);
    for (NavMeshObstacle* o : obstacles_)
        if (o->own_ == &agent) o->own_ = nullptr;
    int32_t i = agent.index_;
    if (i < 0) return;
    // The last entry fills the gap, so removing A from A, B, C leaves C, B. When the agent is
    // itself the last entry, these lines write its own index back, which is why index_ becomes -1
    // only at the end.
    agents_[i] = agents_.back();
    agents_[i]->index_ = i;
    agents_.pop_back();
    agent.index_ = -1;
}

void NavigationWorld::Attach(NavMeshObstacle& obstacle) {
    obstacle.index_ = static_cast<int32_t>(obstacles_.size());
    obstacles_.push_back(&obstacle);
    obstacle.own_ = nullptr;
    for (NavMeshAgent* a : agents_)
        if (a->gameObject() == obstacle.gameObject()) obstacle.own_ = a;
}

void NavigationWorld::Detach(NavMeshObstacle& obstacle) {
    if (obstacle.slot_ >= 0) crowd_.Remove(obstacle.slot_);
    obstacle.slot_ = -1;
    obstacle.own_ = nullptr;
    int32_t i = obstacle.index_;
    if (i < 0) return;
    obstacles_[i] = obstacles_.back();
    obstacles_[i]->index_ = i;
    obstacles_.pop_back();
    obstacle.index_ = -1;
}

// Caches the scales for ParamsOf and the obstacle pass. Place calls it, and Update calls it again
// when the transform's version has changed.
void NavigationWorld::MeasureScale(NavMeshAgent& a) {
    Vector3 s = a.transform()->lossyScale();
    a.flatScale_ = std::max(std::fabs(s.x), std::fabs(s.z));
    a.heightScale_ = std::fabs(s.y);
}

NavCrowd::Params NavigationWorld::ParamsOf(const NavMeshAgent& a, float remaining) const {
    NavCrowd::Params p;
    p.radius = std::min(a.radius_ * a.flatScale_, kMaxAgentRadius);
    p.height = std::max(a.height_ * a.heightScale_, 0.01f);
    // With a stopping distance of 1.5 and 1.4 left, the speed limit becomes 0 but the destination
    // stays, so the agent walks on if the remaining distance grows again. A stopping distance of 0
    // turns this test off.
    bool arrived = a.hasDestination_ && a.stoppingDistance_ > 0 && remaining <= a.stoppingDistance_;
    p.maxSpeed = a.isStopped_ || arrived ? 0 : std::max(a.speed_, 0.0f);
    p.maxAcceleration = std::max(a.acceleration_, 0.0f);
    return p;
}

bool NavigationWorld::Place(NavMeshAgent& agent) {
    if (mesh_.empty()) {
        agent.LogOnce(
            [&] { return "NavMeshAgent " + agent.name() + ": there is no navigation mesh"; });
        return false;
    }
    Transform* t = agent.transform();
    Vector3 p = t->position();
    MeasureScale(agent);
    // Wide agents may start farther from the mesh: a flat radius of 0.5 searches 2 units, a radius
    // of 1 searches 4.
    float reach = std::max(2.0f, 4 * agent.radius_ * agent.flatScale_);
    Vector3 on;
    uint32_t polygon;
    if (!mesh_.Nearest(p, {reach, std::max(2.0f, agent.height_), reach}, on, polygon)) {
        agent.LogOnce([&] {
            return "NavMeshAgent " + agent.name() +
                   ": not close enough to the navigation mesh at " + Where(p);
        });
        return false;
    }
    // No remaining distance is known before there is a slot; infinity keeps the agent from
    // counting as arrived.
    int slot = crowd_.Add(on, ParamsOf(agent, Mathf::Infinity));
    // Grow places all attached agents again, this one included, so its slot tells whether it got
    // in.
    if (slot < 0) return Grow() && agent.slot_ >= 0;
    agent.slot_ = slot;
    // Stores where the object stands, not the mesh point, so that Update does not mistake the
    // difference for a move by other code. The next WriteBack brings the object onto the mesh.
    agent.written_ = p;
    agent.writtenVersion_ = t->worldVersion();
    agent.yawKnown_ = false;
    // The new slot has no target yet; this lets agents carry on after the crowd was reset.
    if (agent.hasDestination_) SetDestination(agent, agent.destination_);
    return true;
}

void NavigationWorld::Unplace(NavMeshAgent& agent) {
    if (agent.slot_ >= 0) crowd_.Remove(agent.slot_);
    agent.slot_ = -1;
}

float NavigationWorld::RemainingDistance(const NavMeshAgent& a) const {
    float left = crowd_.RemainingDistance(a.slot_);
    // An agent that does not coast is not moved ahead between steerings, so nothing is taken off.
    // Otherwise 3 units left at speed 4, 0.02 seconds after steering, gives 2.92.
    if (!a.coasts_ || sinceCrowd_ <= 0) return left;
    Vector3 v = crowd_.Velocity(a.slot_);
    return std::max(0.0f, left - std::sqrt(v.x * v.x + v.z * v.z) * sinceCrowd_);
}

bool NavigationWorld::SetDestination(NavMeshAgent& agent, Vector3 target) {
    if (agent.slot_ < 0) {
        agent.LogOnce([&] {
            return "NavMeshAgent " + agent.name() +
                   ": SetDestination needs an enabled agent on a navigation mesh";
        });
        return false;
    }
    Vector3 on;
    uint32_t polygon;
    // Looks close to the target first, then over the whole mesh, so a target off the mesh leads to
    // a mesh point instead of failing at once.
    if (!mesh_.Nearest(target, {2, settings_.agentHeight, 2}, on, polygon) &&
        !mesh_.NearestAnywhere(target, on, polygon)) {
        agent.LogOnce([&] {
            return "NavMeshAgent " + agent.name() + ": no navigation mesh near " + Where(target);
        });
        return false;
    }
    if (!crowd_.RequestTarget(agent.slot_, on, polygon)) {
        agent.LogOnce([&] {
            return "NavMeshAgent " + agent.name() + ": no path can be planned to " + Where(on);
        });
        return false;
    }
    // Keeps the mesh point, not the requested one, for the repeats in Place and Update. The
    // failures above return earlier and leave the previous destination as it was.
    agent.destination_ = on;
    agent.hasDestination_ = true;
    agent.logged_ = false;
    return true;
}

bool NavigationWorld::Warp(NavMeshAgent& agent, Vector3 position) {
    Vector3 on;
    uint32_t polygon;
    // Measures the scale afresh, since an agent that was never placed may have no cached one.
    float reach = std::max(2.0f, 4 * agent.radius_ * FlatScale(*agent.transform()));
    if (!mesh_.Nearest(position, {reach, std::max(2.0f, agent.height_), reach}, on, polygon)) {
        agent.LogOnce([&] {
            return "NavMeshAgent " + agent.name() + ": Warp found no navigation mesh near " +
                   Where(position);
        });
        return false;
    }
    // Cleared before Place can run, which would otherwise request the old destination from the new
    // spot.
    agent.hasDestination_ = false;
    agent.transform()->SetPosition(on);
    // SetPosition changes the transform outside WriteBack. With written_ matching, Update finds no
    // distance to make up and does not teleport the agent a second time.
    agent.written_ = agent.transform()->position();
    if (agent.slot_ < 0) return Place(agent);
    crowd_.Teleport(agent.slot_, on, polygon);
    return true;
}

void NavigationWorld::SyncObstacles() {
    for (int pass = 0; pass < 2; ++pass) {
        bool full = false;
        for (NavMeshObstacle* o : obstacles_) {
            // An agent on the same object already makes the others steer
            // around it; a stand-in would only push it about.
            bool standIn = !(o->own_ && o->own_->slot_ >= 0);
            if (!standIn) {
                if (o->slot_ >= 0) crowd_.Remove(o->slot_);
                o->slot_ = -1;
                continue;
            }
            Vector3 p = o->transform()->position();
            // Where it was put and nobody pushed it: nothing to do.
            if (o->slot_ >= 0 && (p - o->at_).sqrMagnitude() == 0 &&
                (crowd_.Position(o->slot_) - o->placed_).sqrMagnitude() == 0)
                continue;
            Vector3 on;
            uint32_t polygon;
            float r = o->radius_ * FlatScale(*o->transform());
            if (!mesh_.Nearest(p, {r + 1, settings_.agentHeight, r + 1}, on, polygon)) continue;
            if (o->slot_ < 0) {
                NavCrowd::Params params;
                params.radius = std::min(r, kMaxAgentRadius);
                params.pinned = true;
                o->slot_ = crowd_.Add(on, params);
                if (o->slot_ < 0) {
                    full = true;
                    break;
                }
            }
            crowd_.Teleport(o->slot_, on, polygon);
            // Both are compared exactly at the next steering, so placed_ takes the position the
            // crowd reports, which need not equal `on` to the last bit.
            o->at_ = p;
            o->placed_ = crowd_.Position(o->slot_);
        }
        if (!full) return;
        Grow();
    }
}

void NavigationWorld::Update(float dt) {
    if (mesh_.empty() || dt <= 0) return;
    sinceCrowd_ += dt;
    // The count is raised first: step 1 coasts and step 2 steers. At a fixed step of 0.02 the
    // crowd then advances by 0.04.
    const bool steer = ++stepCount_ % kStepsPerCrowdUpdate == 0;
    for (NavMeshAgent* a : agents_) {
        if (a->slot_ < 0) continue;
        Transform* t = a->transform();
        // Moved by code since the last step: the agent goes there.
        if (t->worldVersion() != a->writtenVersion_) {
            Vector3 p = t->position();
            // A changed version alone does not prove a move, so the distance is checked too; the
            // limit is a square and stands for 0.001 units.
            if ((p - a->written_).sqrMagnitude() > 1e-6f) {
                Vector3 on;
                uint32_t polygon;
                if (mesh_.Nearest(p, {2, settings_.agentHeight, 2}, on, polygon)) {
                    crowd_.Teleport(a->slot_, on, polygon);
                    if (a->hasDestination_) SetDestination(*a, a->destination_);
                }
                // Also set when no mesh was near. The agent then keeps its crowd position, and
                // WriteBack puts the object back there.
                a->written_ = p;
            }
            MeasureScale(*a);
        }
        // Needed on coasting steps too: a stop requested between steerings clears coasts_ and
        // halts the object at once, while the crowd learns of it at the next steering.
        NavCrowd::Params params = ParamsOf(*a, crowd_.RemainingDistance(a->slot_));
        a->coasts_ = params.maxSpeed > 0;
        if (steer) crowd_.SetParams(a->slot_, params);
    }
    // The crowd's own position has not moved since it last steered, so the offset is the whole
    // time since then, while turning is limited by this step alone.
    if (!steer) {
        // Between the crowd's steps each agent goes on at its velocity.
        for (NavMeshAgent* a : agents_)
            if (a->slot_ >= 0) WriteBack(*a, dt, a->coasts_ ? sinceCrowd_ : 0);
        return;
    }
    SyncObstacles();
    // Starts from the last steered position, not from the coasted one, so the time of the coasting
    // step is included without counting its way twice.
    crowd_.Update(sinceCrowd_);
    sinceCrowd_ = 0;
    KeepOutOfObstacles();
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0) WriteBack(*a, dt, 0);
}

void NavigationWorld::KeepOutOfObstacles() {
    if (obstacles_.empty()) return;
    // Where the agents stand after the crowd's step, read once: most agents
    // are nowhere near most obstacles.
    near_.clear();
    // This radius is not capped as in ParamsOf: an agent of radius 4 steers as 3 but is kept out
    // as 4.
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0)
            near_.push_back({a, crowd_.Position(a->slot_), a->radius_ * a->flatScale_});
    for (NavMeshObstacle* o : obstacles_) {
        Vector3 c = o->transform()->position();
        float r = o->radius_ * FlatScale(*o->transform());
        for (Placed& p : near_) {
            float reach = r + p.radius, dx = p.at.x - c.x, dz = p.at.z - c.z;
            // Measured on the ground plane. Radii 1 and 0.5 give a reach of 1.5; an agent off by 1
            // on both axes has 2 < 2.25 and is pushed out.
            if (dx * dx + dz * dz >= reach * reach || p.agent == o->own_) continue;
            crowd_.KeepOut(p.agent->slot_, c, reach);
            // Later obstacles must test the agent where this push left it.
            p.at = crowd_.Position(p.agent->slot_);
        }
    }
}

void NavigationWorld::WriteBack(NavMeshAgent& a, float dt, float ahead) {
    Transform* t = a.transform();
    // Read before any write below, since those change the version.
    const bool untouched = t->worldVersion() == a.writtenVersion_;
    Vector3 v = crowd_.Velocity(a.slot_);
    Vector3 p = crowd_.Position(a.slot_) + v * ahead;
    // Below 0.01 units a second the direction of the velocity means little, so the object keeps
    // its rotation.
    if (!a.updateRotation_ || v.x * v.x + v.z * v.z < 1e-4f) {
        t->SetPosition(p);
        a.yawKnown_ = a.yawKnown_ && untouched;
    } else {
        // The remembered yaw spares reading angles back from the rotation, but holds only while no
        // other code has touched the transform.
        float yaw = a.yawKnown_ && untouched ? a.writtenYaw_ : t->eulerAngles().y;
        // Between steerings the velocity, and so the heading, stays the same.
        if (v.x != a.headedVelocity_.x || v.z != a.headedVelocity_.z) {
            a.headedVelocity_ = v;
            // With x before z, heading 0 faces +z, and a velocity along +x gives 90.
            a.heading_ = std::atan2(v.x, v.z) * Mathf::Rad2Deg;
        }
        // Takes the short way round: from 350 to 10 is +20. At 120 degrees a second and a step of
        // 0.02, the turn is cut to 2.4.
        float turn = Mathf::DeltaAngle(yaw, a.heading_);
        float most = a.angularSpeed_ * dt;
        turn = std::clamp(turn, -most, most);
        if (turn != 0) {
            yaw += turn;
            t->SetPositionAndRotation(p, Quaternion::Euler(0, yaw, 0));
        } else {
            t->SetPosition(p);
        }
        a.writtenYaw_ = yaw;
        a.yawKnown_ = true;
    }
    a.written_ = p;
    // Read after the writes, so that the next step does not take them for a move by other code.
    a.writtenVersion_ = t->worldVersion();
}
