#include "app/PlaceholderNameTag.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void PlaceholderNameTag::LateUpdate() {
    auto* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!target || !camera || !canvas) return;
    Vector3 s = camera->WorldToScreenPoint(target->position() + Vector3{0, lift, 0});
    // Anchored at the lower left corner, so the anchored position is the point itself.
    rt->SetAnchorPoint({0, 0});
    float k = canvas->scaleFactor();
    rt->SetAnchoredPosition({s.x / k, s.y / k});
    transform()->SetLocalScale(s.z > 0 ? Vector3::one() : Vector3::zero());
}
