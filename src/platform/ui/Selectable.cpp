/*
 * Works out the usable state and the tint on each query, so neither has to be refreshed after a
 * change.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(*gameObject());
}

float Selectable::tint() const {
    if (!IsInteractable()) return 0.6f;
    return pressed_ ? 0.8f : 1.0f;
}
