/*
 * Forwards ray casts to the current engine's physics world and answers with no hit when there is
 * none; a hit's transform is read from its collider.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return std::nullopt;
    return world->Raycast(origin, direction, maxDistance, layerMask, triggers);
}
