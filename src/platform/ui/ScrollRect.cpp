/*
 * Moves the content by a drag and corrects it in the same call: OnDrag adds the delta on the
 * enabled axes, then Clamp compares both rectangles and shifts the content back.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

void ScrollRect::OnDrag(Vector2 delta) {
    if (!content) return;
    Vector2 p = content->anchoredPosition();
    if (horizontal) p.x += delta.x;
    if (vertical) p.y += delta.y;
    content->SetAnchoredPosition(p);
    Clamp();
}

void ScrollRect::Clamp() {
    auto* viewport = GetComponent<RectTransform>();
    if (!content || !viewport) return;
    RectTransform::Layout v = viewport->ComputeLayout();
    RectTransform::Layout c = content->ComputeLayout();
    // The content's rectangle in the viewport's local space.
    Affine2 toViewport = v.toCanvas.Inverse() * c.toCanvas;
    Vector2 a = toViewport.Apply(c.rect.min()), b = toViewport.Apply(c.rect.max());
    // A negative scale can swap the corners, so they are sorted again.
    Vector2 cmin{std::min(a.x, b.x), std::min(a.y, b.y)},
        cmax{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vector2 vmin = v.rect.min(), vmax = v.rect.max();
    // Returns the shift for one axis. With the viewport at 0 to 100, content at 10 to 210 gets
    // -10, and content at 0 to 60 aligned high gets 40.
    auto fix = [](float lo, float hi, float vlo, float vhi, bool alignLow) {
        if (hi - lo <= vhi - vlo) return alignLow ? vlo - lo : vhi - hi;
        if (lo > vlo) return vlo - lo;
        if (hi < vhi) return vhi - hi;
        return 0.0f;
    };
    Vector2 shift{horizontal ? fix(cmin.x, cmax.x, vmin.x, vmax.x, true) : 0,
                  vertical ? fix(cmin.y, cmax.y, vmin.y, vmax.y, false) : 0};
    content->SetAnchoredPosition(content->anchoredPosition() + shift);
}
