/*
 * Registers the obstacle with the NavigationWorld while enabled and takes it out again on
 * disabling or destruction, whichever comes first.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include "platform/navigation/NavigationWorld.h"

NavMeshObstacle::~NavMeshObstacle() {
    if (world_ && index_ >= 0) world_->Detach(*this);
}

void NavMeshObstacle::OnEnable() {
    world_ = NavigationWorld::Find();
    if (world_) world_->Attach(*this);
}

void NavMeshObstacle::OnDisable() {
    if (world_ && index_ >= 0) world_->Detach(*this);
    world_ = nullptr;
}
