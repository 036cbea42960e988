#pragma once

#include "kit/IconCanvas.h"

// The axe the icons draw (the shop button's, the upgrade tile's, the app's):
// a narrow neck flaring out to a wide edge, an arc about the handle.
struct AxeHead {
    // The head upright, before it is leant over, about the handle at `hub`.
    static IconCanvas::Shape Shape(Vector2 hub);
    // The whole axe, leant over and scaled by `scale` about the middle, with
    // an outline `outline` wide in `rim`.
    static void Paint(IconCanvas& c, float scale, float outline, Color rim);
};
