/*
 * Flattens the canvases' object trees into a list of entries in paint order, which painting walks
 * forwards and Raycast backwards, so what is drawn last is hit first. BeginFrame collects on a
 * press or release, routes the pointer through that list, then passes typing to the focused field.
 * Render collects anew for the screen, and the render system's overlay hook does so for a camera's
 * target. They all share one list, so Raycast sees whatever the latest Collect left there.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugConsole.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIPainter.h"

namespace {
// Takes the extremes of all four corners, since a rotated rectangle can have any of them
// outermost; a rotated scroll view therefore clips to its upright bounding box.
Rect ScreenBounds(const RectTransform::Layout& l, float scale) {
    const Rect& r = l.rect;
    Vector2 c[4] = {l.toCanvas.Apply(r.min()), l.toCanvas.Apply({r.xMax(), r.yMin()}),
                    l.toCanvas.Apply(r.max()), l.toCanvas.Apply({r.xMin(), r.yMax()})};
    Vector2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect(lo.x * scale, lo.y * scale, (hi.x - lo.x) * scale, (hi.y - lo.y) * scale);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a size of zero instead of a negative one: 0 to 10 and 20 to
    // 30 give x 20, width 0.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}
}  // namespace

UISystem* UISystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<UISystem>() : nullptr;
}

void UISystem::Unregister(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

const std::vector<UISystem::Entry>& UISystem::Collect(const Camera* camera) {
    entries_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        // Visit walks the whole tree under a root, so starting from a nested canvas as well would
        // list its widgets twice.
        if (!c->enabled() || !c->isRootCanvas()) continue;
        bool intoTarget = c->target() != nullptr;
        if (camera ? (intoTarget && c->worldCamera == camera) : !intoTarget) roots.push_back(c);
    }
    // Stable, so canvases of equal order stay in the order they were registered.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : roots) {
        GameObject& root = *c->gameObject();
        Vector2 size = c->size();
        RectTransform::Layout layout{Affine2{}, Rect(0, 0, size.x, size.y)};
        // Visit starts at the children, so the root's own group state has to be brought in here.
        float alpha = CanvasGroup::AlphaAt(root);
        bool blocks = CanvasGroup::BlocksRaycastsAt(root);
        for (int i = 0; i < root.childObjectCount(); ++i)
            Visit(*root.childObject(i), layout, c->scaleFactor(), alpha, blocks, std::nullopt);
    }
    return entries_;
}

// Alpha, blocks and clip are passed by value, so a change reaches this object and its subtree but
// not its siblings. Nested group alphas multiply: 0.5 inside 0.5 gives 0.25.
void UISystem::Visit(GameObject& object, const RectTransform::Layout& parent, float scale,
                     float alpha, bool blocks, std::optional<Rect> clip) {
    if (!object.activeSelf()) return;
    RectTransform::Layout layout = RectTransform::ChildLayout(parent, object);
    for (auto* g : object.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        alpha *= g->alpha;
        blocks = blocks && g->blocksRaycasts;
    }
    for (auto* g : object.GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        float tint = 1;
        // A selectable without a target tints all graphics on its object; with several, the
        // darkest tint wins.
        for (auto* s : object.GetComponents<Selectable>())
            if (!s->targetGraphic || s->targetGraphic == g) tint = std::min(tint, s->tint());
        entries_.push_back({g, layout, scale, alpha, tint, blocks && g->raycastTarget, clip});
    }
    // Comes after the object's own graphics are listed, so a scroll view clips its children but
    // not its own background.
    if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
        Rect bounds = ScreenBounds(layout, scale);
        clip = clip ? Intersect(*clip, bounds) : bounds;
    }
    for (int i = 0; i < object.childObjectCount(); ++i)
        Visit(*object.childObject(i), layout, scale, alpha, blocks, clip);
}

Graphic* UISystem::Raycast(Vector2 screen) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->raycastable) continue;
        if (it->clip && !it->clip->Contains(screen)) continue;
        // Takes the point back into the widget's local space, so rotated and scaled widgets are
        // tested by their true shape.
        Vector2 local = it->layout.toCanvas.Inverse().Apply(screen / it->scale);
        if (it->layout.rect.Contains(local)) return it->graphic;
    }
    return nullptr;
}

// Stops at the nearest enabled selectable even when it is not interactable, so a greyed button
// does not pass its press on to one above it.
Selectable* UISystem::HandlerOf(Graphic* hit) {
    for (GameObject* o = hit ? hit->gameObject() : nullptr; o; o = o->parentObject())
        for (auto* s : o->GetComponents<Selectable>())
            if (s->enabled()) return s;
    return nullptr;
}

ScrollRect* UISystem::ScrollOf(Graphic* hit) {
    for (GameObject* o = hit ? hit->gameObject() : nullptr; o; o = o->parentObject())
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->enabled()) return s;
    return nullptr;
}

void UISystem::BeginFrame() {
    // The hook is installed once, though BeginFrame runs every frame.
    if (!overlayHooked_) {
        // The render system is installed first, so it is there by the first frame.
        if (auto* render = RenderSystem::Current())
            render->SetTargetOverlay([this](Camera& camera) { PaintIntoTarget(camera); });
        overlayHooked_ = true;
    }
    if (Input::GetKeyDown(KeyCode::BackQuote)) DebugConsole::Toggle();
    // Only a press or a release asks what is under the pointer; painting
    // collects for itself, so frames without either skip the widget pass.
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) Collect();
    // Runs before typing is handed out, so a press that moves the focus already decides which
    // field gets this frame's keys.
    RoutePointer();
    if (InputField* field = focused_.get()) {
        if (!field->isActiveAndEnabled())
            field->DeactivateInputField();
        else
            field->ApplyTyping(Input::inputString(), Input::GetKeyDown(KeyCode::Backspace),
                               Input::GetKeyDown(KeyCode::Return));
    }
    // Reads the focus again, because the steps above may have ended it.
    Input::SetTyping(focused_.get() != nullptr);
}

bool UISystem::RestylesThisFrame() const {
    return restylesEveryFrame || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
}

void UISystem::RoutePointer() {
    Vector3 m = Input::mousePosition();
    Vector2 at{m.x, m.y};
    if (Input::GetMouseButtonDown(0)) {
        // Keys and sticks steer; they press no widget.
        Graphic* hit = Input::pointerIsVirtual() ? nullptr : Raycast(at);
        pressOnWidget_ = hit != nullptr;
        Selectable* handler = HandlerOf(hit);
        if (handler && !handler->IsInteractable()) handler = nullptr;
        // A press anywhere else, empty space included, ends the editing.
        if (InputField* field = focused_.get(); field && field != handler)
            field->DeactivateInputField();
        pressed_ = handler;
        // Found from the hit itself, so a drag can start on a widget that takes no press.
        scroll_ = ScrollOf(hit);
        pressAt_ = lastAt_ = at;
        dragging_ = false;
        if (handler) {
            handler->SetPressed(true);
            handler->OnPointerDown();
        }
    }
    if (Input::GetMouseButton(0) && scroll_) {
        // Measured from the press point, so slow movement adds up over frames. Past the threshold
        // the widget loses its press, and the release no longer clicks it.
        if (!dragging_ && Vector2::Distance(at, pressAt_) > kDragThreshold) {
            dragging_ = true;
            if (Selectable* s = pressed_.get()) s->SetPressed(false);
            pressed_ = nullptr;
        }
        if (dragging_) {
            auto* rt = scroll_->GetComponent<RectTransform>();
            Canvas* c = rt ? rt->canvas() : nullptr;
            // Pixels to canvas units: 30 pixels at a scale factor of 0.5 are 60 units.
            scroll_->OnDrag((at - lastAt_) / (c ? c->scaleFactor() : 1.0f));
        }
    }
    lastAt_ = at;
    if (Input::GetMouseButtonUp(0)) {
        if (Selectable* s = pressed_.get()) {
            s->SetPressed(false);
            // Asked again at release, since the widget may have been disabled or covered while it
            // was held.
            if (HandlerOf(Raycast(at)) == s && s->IsInteractable()) s->OnPointerClick();
        }
        pressed_ = nullptr;
        scroll_ = nullptr;
        dragging_ = false;
    }
}

void UISystem::PaintIntoTarget(Camera& camera) {
    if (!UIPainter::CanPaint() || !camera.targetTexture) return;
    const auto& entries = Collect(&camera);
    if (!entries.empty()) UIPainter::PaintInto(*camera.targetTexture, entries);
    // These entries are in the target's pixels, so they must not stay behind for a Raycast with a
    // screen point.
    entries_.clear();
}

void UISystem::Render() {
    if (!UIPainter::CanPaint()) return;
    // Collects again because layout may have changed since the pointer was routed.
    UIPainter::Paint(Collect(), focused_.get());
    DebugConsole::Draw();
}
