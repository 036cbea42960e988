/*
 * Converts between canvas units and the pixels of the surface drawn on: the camera's render target
 * if there is one, else the screen. The canvas is registered with the UI system only while
 * enabled.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/UISystem.h"

RenderTexture* Canvas::target() const {
    Camera* c = worldCamera.get();
    return c ? c->targetTexture.get() : nullptr;
}

// Ratios 2 and 0.5 with a match of 0.5 give 1, where a plain average would give 1.25.
float Canvas::scaleFactor() const {
    RenderTexture* t = target();
    float w = float(t ? t->width() : Screen::width()) / referenceResolution.x;
    float h = float(t ? t->height() : Screen::height()) / referenceResolution.y;
    if (screenMatchMode == ScaleMode::Expand) return std::min(w, h);
    // Blended in log space so that halving and doubling weigh the same.
    return std::exp(std::log(w) * (1 - matchWidthOrHeight) + std::log(h) * matchWidthOrHeight);
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    RenderTexture* t = target();
    return {(t ? t->width() : Screen::width()) / s, (t ? t->height() : Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, as the canvas would otherwise find itself.
    for (const GameObject* o = gameObject()->parentObject(); o; o = o->parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() {
    if (auto* ui = UISystem::Current()) ui->Register(this);
}

void Canvas::OnDisable() {
    if (auto* ui = UISystem::Current()) ui->Unregister(this);
}
