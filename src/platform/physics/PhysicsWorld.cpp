/*
 * Caches each registered collider's shape in a proxy slot and turns the movement of a step into
 * enter and exit events. Step moves the bodies, refreshes the proxies, tests the moved ones
 * against their grid neighbours, settles the contacts and only then calls the components. Grids,
 * contacts and colliders refer to proxies by slot number, so a slot must not be reused while a
 * contact still names it. Ray casts and CollectSolids refresh the same cache between steps, which
 * is why a proxy keeps what its shape was built from apart from what the last step saw.
 */
#include "platform/physics/PhysicsWorld.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace {

// Gives a pair one key in either order, with the smaller slot in the high half: (7, 3) and (3, 7)
// both become 3 << 32 | 7.
uint64_t PairKey(int32_t a, int32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

bool IsZero(Vector3 v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies can outlive the world, so their back pointers are cleared; an index of
    // -1 marks them as unregistered.
    for (Proxy& p : proxies_) {
        if (!p.collider) continue;
        p.collider->world_ = nullptr;
        p.collider->proxy_ = -1;
    }
    for (Rigidbody* body : bodies_) {
        body->world_ = nullptr;
        body->index_ = -1;
    }
}

PhysicsWorld* PhysicsWorld::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Register(Collider& c) {
    int32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        proxies_[slot] = Proxy{};
    } else {
        slot = static_cast<int32_t>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[slot];
    p.collider = &c;
    p.ref = &c;
    // An epoch that differs from the current one makes the next Refresh look up the body.
    p.bodyEpoch = bodyEpoch_ - 1;
    // Must be set before SyncShape, which reads the slot from the collider to list it in a grid.
    c.proxy_ = slot;
    SyncShape(p, c.transform()->worldVersion());
}

void PhysicsWorld::Unregister(Collider& c) {
    int32_t slot = c.proxy_;
    if (slot < 0) return;
    Proxy& p = proxies_[slot];
    // Removal goes by the trigger flag and range stored in the proxy, since those say where it is
    // listed; the collider's own flag may have changed since.
    GridOf(p.isTrigger).Remove(slot, p.range);
    p.collider = nullptr;
    p.ref = nullptr;
    c.proxy_ = -1;
    // Contacts may still name this slot. It waits here until UpdateContacts has dropped them, or a
    // new collider in the slot would inherit them.
    deadSlots_.push_back(slot);
}

void PhysicsWorld::Register(Rigidbody& body) {
    body.index_ = static_cast<int32_t>(bodies_.size());
    bodies_.push_back(&body);
    BodyChangedUnder(*body.gameObject());
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.index_ < 0) return;
    Remove(body);
    BodyChangedUnder(*body.gameObject());
}

void PhysicsWorld::Forget(Rigidbody& body) {
    if (body.index_ < 0) return;
    Remove(body);
    ++bodyEpoch_;
}

// Fills the hole with the last body: removing A from [A, B, C] leaves [C, B] with C at index 0.
// The index of `body` is cleared last because, when it is itself the last one, the line that
// renumbers the moved body writes to it.
void PhysicsWorld::Remove(Rigidbody& body) {
    int32_t i = body.index_;
    bodies_[i] = bodies_.back();
    bodies_[i]->index_ = i;
    bodies_.pop_back();
    body.index_ = -1;
}

// Only colliders on the body's object and below can have it as their body:
// they look theirs up again, the rest keep what they found.
void PhysicsWorld::BodyChangedUnder(const GameObject& object) {
    for (const auto& component : object.components())
        if (auto* c = dynamic_cast<Collider*>(component.get());
            c && c->world_ == this && c->proxy_ >= 0)
            proxies_[c->proxy_].bodyEpoch = bodyEpoch_ - 1;
    for (int i = 0; i < object.childObjectCount(); ++i) BodyChangedUnder(*object.childObject(i));
}

void PhysicsWorld::SyncShape(Proxy& p, uint64_t transformVersion) {
    Collider& c = *p.collider;
    // Read before the rebuild can change it: the proxy is still listed in the grid of its old kind
    // and has to be removed from there.
    const bool wasTrigger = p.isTrigger;
    if (transformVersion != p.shapeTransformVersion || c.shapeVersion_ != p.shapeVersion) {
        c.BuildWorldShape(p.shape);
        p.isTrigger = c.isTrigger_;
        p.shapeTransformVersion = transformVersion;
        p.shapeVersion = c.shapeVersion_;
    }
    Aabb box = p.shape.bounds();
    // The shape stands at the end of the motion, so the box is extended backwards: a box spanning
    // x 10 to 11 after a sweep of +3 covers 7 to 11.
    p.bounds = IsZero(p.sweep) ? box : box.Union(box.Translated(-p.sweep));
    BroadphaseGrid::Range range = triggers_.RangeOf(p.bounds);
    if (range == p.range && wasTrigger == p.isTrigger) return;
    int32_t slot = p.collider->proxy_;
    GridOf(wasTrigger).Remove(slot, p.range);
    GridOf(p.isTrigger).Insert(slot, range);
    p.range = range;
}

BroadphaseGrid& PhysicsWorld::GridOf(bool isTrigger) {
    return isTrigger ? triggers_ : solids_;
}

void PhysicsWorld::AfterFixedUpdate() {
    Step(Time::fixedDeltaTime());
}

void PhysicsWorld::Step(float dt) {
    ++stamp_;
    Integrate(dt);
    moved_.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(proxies_.size()); ++i)
        if (proxies_[i].collider && Refresh(i)) moved_.push_back(i);
    // Pairs are sought only once all proxies are refreshed, because FindPairs relies on the bounds
    // and moved stamps of both sides.
    for (int32_t i : moved_) FindPairs(i);
    UpdateContacts();
    for (int32_t slot : deadSlots_) freeSlots_.push_back(slot);
    deadSlots_.clear();
    // Comes last because callbacks may register or unregister colliders, which would disturb the
    // loops above.
    Dispatch();
}

void PhysicsWorld::Integrate(float dt) {
    for (Rigidbody* body : bodies_) {
        Vector3 d = body->isKinematic_ ? Vector3::zero() : body->velocity_ * dt;
        body->stepDisplacement_ = d;
        body->stepStamp_ = stamp_;
        // Leaving the transform untouched keeps its version, so the colliders of a resting body do
        // not count as moved.
        if (IsZero(d)) continue;
        Transform* t = body->transform();
        t->SetPosition(t->position() + d);
    }
}

// Brings a proxy up to date for this step; true when it moved or changed.
bool PhysicsWorld::Refresh(int32_t index) {
    Proxy& p = proxies_[index];
    Collider& c = *p.collider;
    const Transform* t = c.transform();
    if (p.bodyEpoch != bodyEpoch_ || p.parentSeen != t->parent()) {
        p.body = c.attachedRigidbody();
        p.bodyEpoch = bodyEpoch_;
        p.parentSeen = t->parent();
    }
    uint64_t version = t->worldVersion();
    // Compared with the versions the last step saw, not those of the cached shape: a ray cast may
    // have refreshed the shape since, and the movement would then go unnoticed here.
    if (version == p.stepTransformVersion && c.shapeVersion_ == p.stepShapeVersion) {
        // It has come to rest: the bounds still cover the previous step's motion and must shrink
        // back to the shape.
        if (!IsZero(p.sweep)) {
            p.sweep = {};
            SyncShape(p, version);
        }
        return false;
    }
    p.stepTransformVersion = version;
    p.stepShapeVersion = c.shapeVersion_;
    Rigidbody* body = p.body.get();
    // The stamp shows that the displacement belongs to this step. A collider moved without its
    // body gets no sweep and is tested only where it ended up.
    p.sweep = body && body->stepStamp_ == stamp_ ? body->stepDisplacement_ : Vector3::zero();
    SyncShape(p, version);
    p.movedStamp = stamp_;
    return true;
}

void PhysicsWorld::FindPairs(int32_t index) {
    Proxy& p = proxies_[index];
    ++queryStamp_;
    // Marking the proxy itself as visited keeps it from pairing with itself; the same stamp skips
    // neighbours met again in another cell.
    p.queryStamp = queryStamp_;
    scratch_.clear();
    auto consider = [&](int32_t j) {
        Proxy& q = proxies_[j];
        if (q.queryStamp == queryStamp_) return;
        q.queryStamp = queryStamp_;
        if (!q.collider) return;
        // If slots 3 and 8 both moved, the pair is tested while handling 3 and skipped while
        // handling 8.
        if (q.movedStamp == stamp_ && j < index) return;  // tested from j's side
        if (p.bounds.Overlaps(q.bounds)) scratch_.push_back(j);
    };
    // Two solids make no pair: a solid looks at the triggers only, so solids
    // stacked on one cell cost nothing to each other.
    triggers_.ForEach(p.range, consider);
    if (p.isTrigger) solids_.ForEach(p.range, consider);
    for (int32_t j : scratch_) {
        Proxy& q = proxies_[j];
        if (p.collider->gameObject() == q.collider->gameObject()) continue;
        if (Rigidbody* body = p.body.get(); body && body == q.body.get()) continue;
        // Treats `q` as standing still: sweeps of +3 and +1 leave a relative motion of +2, and
        // equal sweeps cancel out, so a plain overlap test is enough.
        Vector3 relative = p.sweep - q.sweep;
        bool touching = IsZero(relative) ? ShapeQueries::Overlap(p.shape, q.shape)
                                         : ShapeQueries::OverlapSwept(p.shape, relative, q.shape);
        if (touching) Touch(index, j);
    }
}

void PhysicsWorld::Touch(int32_t a, int32_t b) {
    auto [it, inserted] = contacts_.try_emplace(PairKey(a, b));
    // Renewed for known contacts too, as UpdateContacts takes an old stamp on a retested pair for
    // a separation.
    it->second.stamp = stamp_;
    if (!inserted) return;
    it->second.a = std::min(a, b);
    it->second.b = std::max(a, b);
    events_.push_back({proxies_[a].ref, proxies_[b].ref, true});
}

void PhysicsWorld::UpdateContacts() {
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        const Contact& c = it->second;
        Proxy& a = proxies_[c.a];
        Proxy& b = proxies_[c.b];
        if (!a.collider || !b.collider) {
            it = contacts_.erase(it);
            continue;
        }
        // A pair in which neither side moved was not tested, so its old stamp proves nothing and
        // the contact stays. Once either side moves and Touch does not renew the stamp, the
        // contact ends with an exit.
        bool retested = a.movedStamp == stamp_ || b.movedStamp == stamp_;
        if (retested && c.stamp != stamp_) {
            events_.push_back({a.ref, b.ref, false});
            it = contacts_.erase(it);
            continue;
        }
        ++it;
    }
}

void PhysicsWorld::Dispatch() {
    // Callbacks may disable, deactivate or destroy either side: each
    // delivery checks that both colliders still take part.
    auto live = [](const Ref<Collider>& ref) {
        Collider* c = ref.get();
        return c && c->proxy_ >= 0 ? c : nullptr;
    };
    // The events are taken into a local buffer, so anything queued during a callback goes to
    // `events_` and leaves this loop undisturbed.
    std::vector<Event> events = std::move(spareEvents_);
    events.clear();
    events.swap(events_);
    for (const Event& e : events) {
        Collider* a = live(e.a);
        Collider* b = live(e.b);
        if (!a || !b) continue;
        Deliver(*a, *b, e.enter);
        // Looked up again because the first delivery may have disabled or destroyed either
        // collider.
        a = live(e.a);
        b = live(e.b);
        if (a && b) Deliver(*b, *a, e.enter);
    }
    events.clear();
    spareEvents_ = std::move(events);
}

void PhysicsWorld::Deliver(Collider& self, Collider& other, bool enter) {
    GameObject* go = self.gameObject();
    Ref<Collider> otherRef(&other);
    // By index: a delivery from inside a callback stacks its own above these.
    const size_t first = targets_.size();
    // A snapshot of the components, so that callbacks may add or remove some without upsetting the
    // loop.
    for (auto& c : go->components()) targets_.emplace_back(c.get());
    const size_t end = targets_.size();
    const char* what = enter ? "OnTriggerEnter" : "OnTriggerExit";
    for (size_t i = first; i < end; ++i) {
        Component* c = targets_[i].get();
        Collider* o = otherRef.get();
        if (!o || o->proxy_ < 0 || self.proxy_ < 0) break;
        if (!c || !c->enabled()) continue;
        // An exception is logged and goes no further, so the remaining components still get their
        // call and `targets_` is cut back below.
        try {
            enter ? c->OnTriggerEnter(*o) : c->OnTriggerExit(*o);
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("exception in ") + what + " of " + c->name() + ": " +
                            ex.what());
        } catch (...) {
            Debug::LogError(std::string("exception in ") + what + " of " + c->name());
        }
    }
    targets_.resize(first);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction,
                                                float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) {
    Vector3 dir = direction.normalized();
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (IsZero(dir) || !(maxDistance >= 0)) return std::nullopt;
    std::optional<RaycastHit> best;
    // Shrinks with each hit, so later colliders must be nearer: after a hit at 12, one at 20 is
    // out of reach and one at 7 replaces it.
    float reach = maxDistance;
    for (Proxy& p : proxies_) {
        Collider* c = p.collider;
        if (!c) continue;
        int layer = c->layer();
        // The range check comes first because shifting a 32-bit value by 32 or more is undefined.
        // A mask of 5 admits layers 0 and 2.
        if (layer < 0 || layer > 31 || !((uint32_t(layerMask) >> layer) & 1u)) continue;
        SyncShape(p, c->transform()->worldVersion());
        if (p.isTrigger && triggers == QueryTriggerInteraction::Ignore) continue;
        // Uses the shape's own box, since `p.bounds` may also cover the motion of the last step.
        if (!ShapeQueries::RayHitsAabb(p.shape.bounds(), origin, dir, reach)) continue;
        ShapeQueries::RayHit hit;
        if (!ShapeQueries::Raycast(p.shape, origin, dir, reach, hit)) continue;
        reach = hit.distance;
        best = RaycastHit{c, origin + dir * hit.distance, hit.normal, hit.distance};
    }
    return best;
}

void PhysicsWorld::CollectSolids(const Aabb& area, const Transform& ignore,
                                 std::vector<WorldShape>& out) {
    ++queryStamp_;
    std::vector<int32_t>& candidates = candidates_;
    candidates.clear();
    auto consider = [&](int32_t j) {
        Proxy& q = proxies_[j];
        if (q.queryStamp == queryStamp_ || !q.collider) return;
        q.queryStamp = queryStamp_;
        candidates.push_back(j);
    };
    // Triggers too: one made solid since the last step is still listed there.
    const BroadphaseGrid::Range range = solids_.RangeOf(area);
    solids_.ForEach(range, consider);
    triggers_.ForEach(range, consider);
    // Candidates are gathered first and refreshed afterwards, because SyncShape may move entries
    // within the grids that ForEach walks.
    for (int32_t j : candidates) {
        Proxy& q = proxies_[j];
        const Transform* t = q.collider->transform();
        if (t->IsChildOf(ignore)) continue;
        SyncShape(q, t->worldVersion());
        // Checked after the refresh, which may have changed the trigger flag or moved the shape
        // out of the area.
        if (q.isTrigger || !q.shape.bounds().Overlaps(area)) continue;
        out.push_back(q.shape);
    }
}
