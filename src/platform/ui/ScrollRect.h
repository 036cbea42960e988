#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

// Drags its `content` inside its own rectangle (the viewport), clamped so
// that the content never leaves a gap; content smaller than the viewport
// stays at the top left. The UI system sends drags that start on it or on
// any widget inside it.
class ScrollRect : public Component {
  public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    // `delta` in canvas units.
    void OnDrag(Vector2 delta);
    // Moves the content back inside the limits.
    void Clamp();
};
