#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

// A widget the pointer can press. While pressed, and while not interactable,
// its `targetGraphic` is tinted. The UI system calls the On* hooks.
class Selectable : public Component {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    // Interactable, active and under no non-interactable canvas group.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    virtual void OnPointerDown() {}
    // A press released over the same widget.
    virtual void OnPointerClick() {}

    // The tint the painter applies to the target graphic.
    float tint() const;

    void SetPressed(bool pressed) { pressed_ = pressed; }

  private:
    bool pressed_ = false;
};
