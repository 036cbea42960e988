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
    for (const CanvasGroup* g : All()) {
        if (g->interactable || !g->enabled()) continue;
        for (const GameObject* o = &object; o; o = o->parentObject())
            if (o == g->gameObject()) return false;
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}
