#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}
