#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"
#include "platform/physics/BroadphaseGrid.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsShape.h"

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Transform;

// The physics of one engine: the registry of enabled colliders and bodies,
// the fixed step and the scene queries.
//
// Each fixed step (after every FixedUpdate) moves the non-kinematic bodies
// by velocity × step, then finds which trigger pairs began or stopped
// touching and calls OnTriggerEnter / OnTriggerExit once per contact on the
// enabled components of both objects, each with the other's collider. Only
// colliders that moved or changed since the last step are tested, against
// their neighbours in a ground-plane grid, so resting colliders (buildings)
// cost nothing. A collider carried by a body is tested along its whole
// motion of the step, so a fast projectile cannot pass through a fighter
// between two steps. Disabling a collider, or deactivating or destroying its
// object, ends its contacts without an exit; enabling it again while it
// overlaps sends a new enter. Pairs on one object or on one body are never
// reported.
class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current engine's world, or null when none is installed.
    static PhysicsWorld* Find();

    void AfterFixedUpdate() override;
    // One step of `dt` seconds (the fixed step calls this).
    void Step(float dt);

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      int layerMask, QueryTriggerInteraction triggers);
    // Appends the shapes of enabled solid colliders whose bounds meet `area`,
    // leaving out those on `ignore`'s object and its children.
    void CollectSolids(const Aabb& area, const Transform& ignore, std::vector<WorldShape>& out);

    size_t contactCount() const { return contacts_.size(); }

  private:
    friend class Collider;
    friend class Rigidbody;

    struct Proxy {
        Collider* collider = nullptr;  // null once unregistered
        Ref<Collider> ref;
        WorldShape shape;
        Aabb bounds;    // the shape, widened over this step's motion
        Vector3 sweep;  // motion by its body over this step
        BroadphaseGrid::Range range;
        bool isTrigger = false;
        // What the cached shape was built from, and what the last step saw.
        uint64_t shapeTransformVersion = 0, stepTransformVersion = 0;
        uint32_t shapeVersion = 0, stepShapeVersion = 0;
        uint64_t movedStamp = 0;
        uint64_t queryStamp = 0;
        Ref<Rigidbody> body;
        uint32_t bodyEpoch = 0;
        const Transform* parentSeen = nullptr;
    };
    struct Contact {
        int32_t a = -1, b = -1;
        uint64_t stamp = 0;
    };
    struct Event {
        Ref<Collider> a, b;
        bool enter = true;
    };

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // A body destroyed while still registered: its object may be half gone,
    // so every collider looks its body up again.
    void Forget(Rigidbody& body);
    void Remove(Rigidbody& body);
    void BodyChangedUnder(const GameObject& object);

    void Integrate(float dt);
    bool Refresh(int32_t index);
    void SyncShape(Proxy& p, uint64_t transformVersion);
    BroadphaseGrid& GridOf(bool isTrigger);
    void FindPairs(int32_t index);
    void Touch(int32_t a, int32_t b);
    void UpdateContacts();
    void Dispatch();
    void Deliver(Collider& self, Collider& other, bool enter);

    std::vector<Proxy> proxies_;
    std::vector<int32_t> freeSlots_;
    std::vector<int32_t> deadSlots_;  // freed once their contacts are gone
    std::vector<int32_t> moved_;
    std::vector<int32_t> scratch_;
    std::vector<int32_t> candidates_;
    std::vector<Rigidbody*> bodies_;
    uint32_t bodyEpoch_ = 1;  // moved on when every collider must look its body up
    // Triggers and solid colliders are listed apart: solids pair with
    // triggers only.
    BroadphaseGrid triggers_, solids_;
    // Contacts come and go every step: their entries are recycled through a
    // pool, so a steady step asks nothing of the heap. (The map's own order,
    // which the exit events follow, is that of a plain map.)
    std::pmr::unsynchronized_pool_resource contactPool_;
    std::pmr::unordered_map<uint64_t, Contact> contacts_{&contactPool_};
    // The events of a step, and the emptied buffer of the step before that
    // the next step fills; the components a delivery calls, stacked so that
    // a delivery made from inside another keeps its own.
    std::vector<Event> events_, spareEvents_;
    std::vector<Ref<Component>> targets_;
    uint64_t stamp_ = 0;
    uint64_t queryStamp_ = 0;
};
