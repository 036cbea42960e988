/*
 * Works out how the groups at or above an object affect it. AlphaAt and BlocksRaycastsAt climb the
 * parents and look for groups, while InteractableAt goes the other way, from the list of all
 * groups that the constructor and destructor maintain to their owners. Disabled groups have no
 * effect in any of the three.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

std::vector<CanvasGroup*>& CanvasGroup::All() {
    static std::vector<CanvasGroup*> all;
    return all;
}

CanvasGroup::CanvasGroup() {
    All().push_back(this);
}

CanvasGroup::~CanvasGroup() {
    auto& all = All();
    all.erase(std::find(all.begin(), all.end(), this));
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    // The chain of ancestors is walked once; past a depth of kDepth the
    // rest is walked per group.
    constexpr int kDepth = 32;
    const GameObject* chain[kDepth];
    int depth = 0;
    const GameObject* rest = &object;
    // After the loop `rest` is null, or the 33rd object of a deeper chain, where the second search
    // below takes over.
    for (; rest && depth < kDepth; rest = rest->parentObject()) chain[depth++] = rest;
    for (const CanvasGroup* g : All()) {
        if (g->interactable || !g->enabled()) continue;
        const GameObject* owner = g->gameObject();
        for (int i = 0; i < depth; ++i)
            if (chain[i] == owner) return false;
        for (const GameObject* o = rest; o; o = o->parentObject())
            if (o == owner) return false;
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}
