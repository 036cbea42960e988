#pragma once

#include <optional>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector3.h"

class Collider;
class Transform;

enum class QueryTriggerInteraction { Collide, Ignore };

// The nearest collider a ray met. `collider` stays valid until the end of
// the frame at least (destruction is deferred); keep a Ref<Collider> longer.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;  // world units from the ray's origin

    Transform* transform() const;
};

// Scene queries against the colliders of the current engine. Layer masks
// are bit masks of object layers (bit n for layer n).
struct Physics {
    static constexpr int AllLayers = -1;

    // The nearest collider along the ray within `maxDistance` (unlimited by
    // default), or none; also none when the engine has no physics world or
    // `direction` is zero. Rays starting inside a collider do not hit it.
    static std::optional<RaycastHit> Raycast(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
};
