#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Camera.h"

// The root of a widget tree drawn over the screen. Widgets are laid out in
// canvas units, scaled to the screen from `referenceResolution` by a blend
// of the width and height ratios (0 follows the width, 1 the height), or,
// in Expand mode, by the smaller ratio, so that the whole reference fits
// and the screen's extra length goes to one side only.
// Canvases draw in increasing `sortingOrder`, then in the order they were
// enabled. A Canvas under another canvas is an ordinary part of its tree.
// With a `worldCamera` that has a render target, the canvas is drawn into
// that target each time the camera draws (sized to it) and not on the
// screen, and the pointer does not reach it.
class Canvas : public Component {
  public:
    enum class ScaleMode { MatchWidthOrHeight, Expand };

    Vector2 referenceResolution{1080, 1920};
    ScaleMode screenMatchMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;

    // The camera's target this canvas draws into, or null for the screen.
    RenderTexture* target() const;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen in canvas units.
    Vector2 size() const;
    bool isRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;
};
