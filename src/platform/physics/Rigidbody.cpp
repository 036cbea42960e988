/*
 * Registers the body with the world found on enable; clearing world_ on disable leaves the
 * destructor nothing to forget.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

Rigidbody::~Rigidbody() {
    if (world_ && index_ >= 0) world_->Forget(*this);
}

void Rigidbody::OnEnable() {
    world_ = PhysicsWorld::Find();
    if (world_) world_->Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_ && index_ >= 0) world_->Unregister(*this);
    world_ = nullptr;
}
