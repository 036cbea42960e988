/*
 * Forwards an agent's requests to the NavigationWorld it attaches to while enabled. Without a
 * world, requests log once and return false; without a crowd slot, the getters return zero or
 * false.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/engine/Debug.h"
#include "platform/navigation/NavigationWorld.h"

NavMeshAgent::~NavMeshAgent() {
    // OnDisable clears world_, so an agent disabled first is not detached twice.
    if (world_ && index_ >= 0) world_->Detach(*this);
}

void NavMeshAgent::OnEnable() {
    // Looked up on each enabling; it may be null, hence the checks in the other methods.
    world_ = NavigationWorld::Find();
    if (world_) world_->Attach(*this);
}

void NavMeshAgent::OnDisable() {
    if (world_ && index_ >= 0) world_->Detach(*this);
    world_ = nullptr;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!world_) {
        LogOnce([&] {
            return "NavMeshAgent " + name() +
                   ": SetDestination needs an enabled agent and navigation";
        });
        return false;
    }
    return world_->SetDestination(*this, target);
}

float NavMeshAgent::remainingDistance() const {
    if (!world_ || slot_ < 0 || !hasDestination_) return 0;
    return world_->RemainingDistance(*this);
}

bool NavMeshAgent::hasPath() const {
    if (!world_ || slot_ < 0 || !hasDestination_) return false;
    NavCrowd::Target t = world_->crowd_.target(slot_);
    // A path still being planned counts, so this can be true before any route is known.
    return t == NavCrowd::Target::Valid || t == NavCrowd::Target::Pending;
}

Vector3 NavMeshAgent::velocity() const {
    if (!world_ || slot_ < 0) return Vector3::zero();
    return world_->crowd_.Velocity(slot_);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!world_) {
        LogOnce([&] {
            return "NavMeshAgent " + name() + ": Warp needs an enabled agent and navigation";
        });
        return false;
    }
    return world_->Warp(*this, position);
}
