#pragma once

#include <vector>

#include "platform/engine/Component.h"

// Fades and gates a widget subtree: alphas multiply down the tree; a group
// that is not interactable disables the selectables under it; one that does
// not block raycasts lets the pointer through its graphics.
class CanvasGroup : public Component {
  public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha = 1.0f;  // [0, 1]
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of every enabled group at or above `object`.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

  private:
    // Every group in existence: buttons ask for their interactability every
    // frame, and the few groups are cheaper to scan than the components of
    // every ancestor.
    static std::vector<CanvasGroup*>& All();
};
