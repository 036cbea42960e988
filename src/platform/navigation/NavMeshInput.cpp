/*
 * Walks the engine's objects once and sorts the world shapes of their solid boxes into ground and
 * obstacles, a snapshot that later movement does not change.
 */
#include "platform/navigation/NavMeshInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Objects of a scene under construction have not woken yet, so their
// hierarchy flag is still clear: read the active flags up the chain.
bool ActiveUpTheChain(const GameObject& go) {
    // One inactive ancestor is enough to rule the object out, even if its own flag is set.
    for (const GameObject* o = &go; o; o = o->parentObject())
        if (!o->activeSelf()) return false;
    return true;
}

// Movers would leave a hole in the mesh where they stood at build time, so they are kept out of
// the obstacles.
bool Moves(const GameObject& go) {
    return go.GetComponentInParent<Rigidbody>() || go.GetComponentInParent<CharacterController>() ||
           go.GetComponentInParent<NavMeshAgent>();
}

}  // namespace

NavMeshInput NavMeshInput::FromScene(const Engine& engine) {
    NavMeshInput input;
    for (const auto& owned : engine.objects()) {
        const GameObject& go = *owned;
        auto boxes = go.GetComponents<BoxCollider>();
        if (boxes.empty() || !ActiveUpTheChain(go)) continue;
        bool ground = go.layer() == groundLayer;
        // Only obstacles are tested for movers: a box on the ground layer counts even under a
        // Rigidbody.
        if (!ground && Moves(go)) continue;
        for (BoxCollider* box : boxes) {
            if (!box->enabled() || box->isTrigger()) continue;
            (ground ? input.ground : input.obstacles).push_back(box->worldShape());
        }
    }
    return input;
}
