/*
 * Writes the interpolated alpha to the CanvasGroup if the object has one, otherwise to each
 * Graphic on that object.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

void TweenAlpha::Apply(float f) {
    float a = from + (to - from) * f;
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->alpha = a;
        return;
    }
    for (auto* g : gameObject()->GetComponents<Graphic>()) g->SetAlpha(a);
}
