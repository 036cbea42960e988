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
#include "platform/navigation/NavMeshInput.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace {

constexpr int kMinCapacity = 64;
// Fighters grow with their level; larger agents are steered as this large.
constexpr float kMaxAgentRadius = 3.0f;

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
    for (NavMeshAgent* a : agents_) {
        a->world_ = nullptr;
        a->index_ = -1;
        a->slot_ = -1;
    }
    for (NavMeshObstacle* o : obstacles_) {
        o->world_ = nullptr;
        o->index_ = -1;
        o->slot_ = -1;
    }
}

NavigationWorld* NavigationWorld::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<NavigationWorld>() : nullptr;
}

void NavigationWorld::OnSceneBuilt(const std::string&) {
    Rebuild();
}

void NavigationWorld::AfterUpdate() {
    Update(Time::deltaTime());
}

bool NavigationWorld::Rebuild() {
    // The crowd points into the old mesh: empty it first.
    crowd_.Clear();
    for (NavMeshAgent* a : agents_) a->slot_ = -1;
    for (NavMeshObstacle* o : obstacles_) o->slot_ = -1;
    NavMeshInput input = NavMeshInput::FromScene(Engine::Current());
    if (input.ground.empty()) {
        mesh_.Clear();
        return false;
    }
    if (!mesh_.Build(input, settings_)) return false;
    ResetCrowd(kMinCapacity);
    return true;
}

std::optional<Vector3> NavigationWorld::NearestPoint(Vector3 p, float maxDistance) const {
    Vector3 on;
    uint32_t polygon;
    if (!mesh_.Nearest(p, {maxDistance, settings_.agentHeight, maxDistance}, on, polygon))
        return std::nullopt;
    float dx = on.x - p.x, dz = on.z - p.z;
    if (dx * dx + dz * dz > maxDistance * maxDistance) return std::nullopt;
    return on;
}

void NavigationWorld::ResetCrowd(int capacity) {
    int needed = static_cast<int>(2 * (agents_.size() + obstacles_.size()));
    capacity = std::max(capacity, kMinCapacity);
    while (capacity < needed) capacity *= 2;
    crowd_.Init(mesh_, capacity, kMaxAgentRadius);
    for (NavMeshAgent* a : agents_) a->slot_ = -1;
    for (NavMeshObstacle* o : obstacles_) o->slot_ = -1;
    for (NavMeshAgent* a : agents_) Place(*a);
}

bool NavigationWorld::Grow() {
    if (mesh_.empty()) return false;
    ResetCrowd(crowd_.capacity() * 2);
    return true;
}

void NavigationWorld::Attach(NavMeshAgent& agent) {
    agent.index_ = static_cast<int32_t>(agents_.size());
    agents_.push_back(&agent);
    agent.hasDestination_ = false;
    Place(agent);
}

void NavigationWorld::Detach(NavMeshAgent& agent) {
    Unplace(agent);
    int32_t i = agent.index_;
    if (i < 0) return;
    agents_[i] = agents_.back();
    agents_[i]->index_ = i;
    agents_.pop_back();
    agent.index_ = -1;
}

void NavigationWorld::Attach(NavMeshObstacle& obstacle) {
    obstacle.index_ = static_cast<int32_t>(obstacles_.size());
    obstacles_.push_back(&obstacle);
}

void NavigationWorld::Detach(NavMeshObstacle& obstacle) {
    if (obstacle.slot_ >= 0) crowd_.Remove(obstacle.slot_);
    obstacle.slot_ = -1;
    int32_t i = obstacle.index_;
    if (i < 0) return;
    obstacles_[i] = obstacles_.back();
    obstacles_[i]->index_ = i;
    obstacles_.pop_back();
    obstacle.index_ = -1;
}

NavCrowd::Params NavigationWorld::ParamsOf(const NavMeshAgent& a, float remaining) const {
    const Transform& t = *a.transform();
    NavCrowd::Params p;
    p.radius = std::min(a.radius_ * FlatScale(t), kMaxAgentRadius);
    p.height = std::max(a.height_ * std::fabs(t.lossyScale().y), 0.01f);
    bool arrived = a.hasDestination_ && a.stoppingDistance_ > 0 && remaining <= a.stoppingDistance_;
    p.maxSpeed = a.isStopped_ || arrived ? 0 : std::max(a.speed_, 0.0f);
    p.maxAcceleration = std::max(a.acceleration_, 0.0f);
    return p;
}

bool NavigationWorld::Place(NavMeshAgent& agent) {
    if (mesh_.empty()) {
        agent.LogOnce("NavMeshAgent " + agent.name() + ": there is no navigation mesh");
        return false;
    }
    Transform* t = agent.transform();
    Vector3 p = t->position();
    float reach = std::max(2.0f, 4 * agent.radius_ * FlatScale(*t));
    Vector3 on;
    uint32_t polygon;
    if (!mesh_.Nearest(p, {reach, std::max(2.0f, agent.height_), reach}, on, polygon)) {
        agent.LogOnce("NavMeshAgent " + agent.name() +
                      ": not close enough to the navigation mesh at " + Where(p));
        return false;
    }
    int slot = crowd_.Add(on, ParamsOf(agent, Mathf::Infinity));
    if (slot < 0) return Grow() && agent.slot_ >= 0;
    agent.slot_ = slot;
    agent.written_ = p;
    if (agent.hasDestination_) SetDestination(agent, agent.destination_);
    return true;
}

void NavigationWorld::Unplace(NavMeshAgent& agent) {
    if (agent.slot_ >= 0) crowd_.Remove(agent.slot_);
    agent.slot_ = -1;
}

bool NavigationWorld::SetDestination(NavMeshAgent& agent, Vector3 target) {
    if (agent.slot_ < 0) {
        agent.LogOnce("NavMeshAgent " + agent.name() +
                      ": SetDestination needs an enabled agent on a navigation mesh");
        return false;
    }
    Vector3 on;
    uint32_t polygon;
    if (!mesh_.Nearest(target, {2, settings_.agentHeight, 2}, on, polygon) &&
        !mesh_.NearestAnywhere(target, on, polygon)) {
        agent.LogOnce("NavMeshAgent " + agent.name() + ": no navigation mesh near " +
                      Where(target));
        return false;
    }
    if (!crowd_.RequestTarget(agent.slot_, on, polygon)) {
        agent.LogOnce("NavMeshAgent " + agent.name() + ": no path can be planned to " + Where(on));
        return false;
    }
    agent.destination_ = on;
    agent.hasDestination_ = true;
    agent.logged_ = false;
    return true;
}

bool NavigationWorld::Warp(NavMeshAgent& agent, Vector3 position) {
    Vector3 on;
    uint32_t polygon;
    float reach = std::max(2.0f, 4 * agent.radius_ * FlatScale(*agent.transform()));
    if (!mesh_.Nearest(position, {reach, std::max(2.0f, agent.height_), reach}, on, polygon)) {
        agent.LogOnce("NavMeshAgent " + agent.name() + ": Warp found no navigation mesh near " +
                      Where(position));
        return false;
    }
    agent.hasDestination_ = false;
    agent.transform()->SetPosition(on);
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
            auto* own = o->GetComponent<NavMeshAgent>();
            bool standIn = !(own && own->slot_ >= 0);
            if (!standIn) {
                if (o->slot_ >= 0) crowd_.Remove(o->slot_);
                o->slot_ = -1;
                continue;
            }
            Vector3 on;
            uint32_t polygon;
            Vector3 p = o->transform()->position();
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
        }
        if (!full) return;
        Grow();
    }
}

void NavigationWorld::Update(float dt) {
    if (mesh_.empty() || dt <= 0) return;
    for (NavMeshAgent* a : agents_) {
        if (a->slot_ < 0) continue;
        // Moved by code since the last frame: the agent goes there.
        Vector3 p = a->transform()->position();
        if ((p - a->written_).sqrMagnitude() > 1e-6f) {
            Vector3 on;
            uint32_t polygon;
            if (mesh_.Nearest(p, {2, settings_.agentHeight, 2}, on, polygon)) {
                crowd_.Teleport(a->slot_, on, polygon);
                if (a->hasDestination_) SetDestination(*a, a->destination_);
            }
            a->written_ = p;
        }
        crowd_.SetParams(a->slot_, ParamsOf(*a, crowd_.RemainingDistance(a->slot_)));
    }
    SyncObstacles();
    crowd_.Update(dt);
    for (NavMeshObstacle* o : obstacles_) {
        Vector3 c = o->transform()->position();
        float r = o->radius_ * FlatScale(*o->transform());
        for (NavMeshAgent* a : agents_) {
            if (a->slot_ < 0 || a->gameObject() == o->gameObject()) continue;
            crowd_.KeepOut(a->slot_, c, r + a->radius_ * FlatScale(*a->transform()));
        }
    }
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0) WriteBack(*a, dt);
}

void NavigationWorld::WriteBack(NavMeshAgent& a, float dt) {
    Transform* t = a.transform();
    t->SetPosition(crowd_.Position(a.slot_));
    a.written_ = t->position();
    if (!a.updateRotation_) return;
    Vector3 v = crowd_.Velocity(a.slot_);
    if (v.x * v.x + v.z * v.z < 1e-4f) return;
    float yaw = t->eulerAngles().y;
    float turn = Mathf::DeltaAngle(yaw, std::atan2(v.x, v.z) * Mathf::Rad2Deg);
    float most = a.angularSpeed_ * dt;
    t->SetRotation(Quaternion::Euler(0, yaw + std::clamp(turn, -most, most), 0));
}
