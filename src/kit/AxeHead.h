#pragma once

#include "kit/IconCanvas.h"

// The axe's head as the icons draw it upright, before they lean it over: a
// narrow neck flaring out to a wide edge, an arc about the handle at `hub`.
struct AxeHead {
    static IconCanvas::Shape Shape(Vector2 hub);
};
