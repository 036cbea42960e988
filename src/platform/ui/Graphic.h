#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

// A visible widget: drawn in its object's RectTransform, tinted by `color`
// and faded by the canvas groups above it. With `raycastTarget` it catches
// the pointer (and hides what is under it from the pointer).
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
};
