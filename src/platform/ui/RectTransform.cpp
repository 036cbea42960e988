/*
 * Places widgets by combining one affine transform per object, from the canvas downwards.
 * ComputeLayout climbs to the root canvas and then runs ChildLayout back down the chain, so a
 * result depends on the ancestors in between and is worked out afresh on each call. The screen
 * queries take that layout and apply the canvas scale factor themselves, because a layout stays in
 * canvas units.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace {
RectTransform::Layout CanvasLayout(const Canvas& canvas) {
    Vector2 size = canvas.size();
    return {Affine2{}, Rect(0, 0, size.x, size.y)};
}
}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    Vector3 p = transform()->localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Vector3 p = transform()->localPosition();
    // The depth is written back unchanged, since only x and y carry the anchored position.
    transform()->SetLocalPosition({position.x, position.y, p.z});
}

RectTransform::Layout RectTransform::ChildLayout(const Layout& parent, const GameObject& child) {
    const auto* rt = child.GetComponent<RectTransform>();
    Vector2 aMin = rt ? rt->anchorMin : Vector2{0, 0};
    Vector2 aMax = rt ? rt->anchorMax : Vector2{1, 1};
    Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    Vector2 delta = rt ? rt->sizeDelta : Vector2{0, 0};
    const Transform* t = child.transform();
    Vector3 lp = t->localPosition();
    Vector3 ls = t->localScale();

    const Rect& pr = parent.rect;
    Vector2 boxMin{pr.x + pr.width * aMin.x, pr.y + pr.height * aMin.y};
    Vector2 boxMax{pr.x + pr.width * aMax.x, pr.y + pr.height * aMax.y};
    // The delta is added to the anchor box. In a parent 1000 wide, anchors 0 and 1 with a delta of
    // -20 give a width of 980; equal anchors give a box of no width, so the delta is the whole
    // size.
    Vector2 size{boxMax.x - boxMin.x + delta.x, boxMax.y - boxMin.y + delta.y};
    Vector2 ref{boxMin.x + (boxMax.x - boxMin.x) * pivot.x,
                boxMin.y + (boxMax.y - boxMin.y) * pivot.y};
    Vector2 pos = ref + Vector2{lp.x, lp.y};
    float rotZ = t->localEulerAngles().z;
    // Applied right to left: scale, rotate, then move. The pivot is the local origin, so moving
    // first would swing the widget around another point.
    Affine2 local = Affine2::Translate(pos) * Affine2::Rotate(rotZ) * Affine2::Scale({ls.x, ls.y});
    return {parent.toCanvas * local, Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y)};
}

RectTransform::Layout RectTransform::ComputeLayout() const {
    // Chain from this object up to the canvas, then lay out downwards.
    std::vector<const GameObject*> chain;
    const Canvas* root = nullptr;
    for (const GameObject* o = gameObject(); o; o = o->parentObject()) {
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) {
            root = c;
            break;
        }
        chain.push_back(o);
    }
    Layout layout = root ? CanvasLayout(*root) : Layout{Affine2{}, Rect(0, 0, 1080, 1920)};
    // The chain was filled from this object upwards, so it is read backwards to have each parent's
    // layout ready before its child's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) layout = ChildLayout(layout, **it);
    return layout;
}

void RectTransform::GetScreenCorners(Vector2 out[4]) const {
    Layout l = ComputeLayout();
    Canvas* c = canvas();
    float s = c ? c->scaleFactor() : 1.0f;
    const Rect& r = l.rect;
    Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    for (int i = 0; i < 4; ++i) out[i] = l.toCanvas.Apply(corners[i]) * s;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Layout l = ComputeLayout();
    Canvas* c = canvas();
    float s = c ? c->scaleFactor() : 1.0f;
    // The point is taken into local space, so a rotated widget is tested against its own rectangle
    // and not an upright box around it.
    return l.rect.Contains(l.toCanvas.Inverse().Apply(screen / s));
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const GameObject* o = gameObject(); o; o = o->parentObject())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}
