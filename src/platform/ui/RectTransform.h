#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/ui/Affine2.h"

class Canvas;

// The rectangle of a widget inside its parent's, in canvas units (the
// 1080 x 1920 reference space of its canvas). Anchors and pivot are
// fractions of the parent's rectangle and of this one. The Transform's local
// position (x, y) is the anchored position: the pivot's offset from the
// anchor point. Local scale and z rotation apply about the pivot.
// A child object without a RectTransform fills its parent.
class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Fixed size with both anchors at one point.
    void SetAnchorPoint(Vector2 anchor) { anchorMin = anchorMax = anchor; }

    struct Layout {
        Affine2 toCanvas;  // local space (pivot at origin) to canvas units
        Rect rect;         // in local space
    };
    // Walks up to the canvas; null canvas means the widget is under none.
    Layout ComputeLayout() const;
    // The layout of a child object from its parent's.
    static Layout ChildLayout(const Layout& parent, const GameObject& child);

    Rect rect() const { return ComputeLayout().rect; }
    // The four corners in screen pixels (origin bottom left), counter-clockwise from bottom left.
    void GetScreenCorners(Vector2 out[4]) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The nearest Canvas at or above this object, or null.
    Canvas* canvas() const;
};
