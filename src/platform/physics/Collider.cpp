/*
 * Ties a collider's life to the physics world: enabling registers it, disabling or destroying it
 * unregisters it, and a `proxy_` of 0 or more means that it holds a slot.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

Collider::~Collider() {
    if (world_ && proxy_ >= 0) world_->Unregister(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    // Goes through the shape version so that the world's next sync moves the collider to the other
    // grid.
    ShapeChanged();
}

int Collider::layer() const {
    return gameObject()->layer();
}

WorldShape Collider::worldShape() const {
    WorldShape s;
    BuildWorldShape(s);
    return s;
}

Rigidbody* Collider::attachedRigidbody() const {
    // A disabled body is passed over, so an enabled one further up can still carry the collider.
    for (const GameObject* o = gameObject(); o; o = o->parentObject())
        if (Rigidbody* body = o->GetComponent<Rigidbody>(); body && body->enabled()) return body;
    return nullptr;
}

void Collider::OnEnable() {
    world_ = PhysicsWorld::Find();
    if (world_) world_->Register(*this);
}

void Collider::OnDisable() {
    if (world_ && proxy_ >= 0) world_->Unregister(*this);
    world_ = nullptr;
}
