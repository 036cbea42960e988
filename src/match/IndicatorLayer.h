#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Ref.h"

class Indicator;
class Transform;

// Builds the indicator layer: a canvas under every screen, sized in pixels
// of a 960-high screen, holding `count` idle indicators with their label
// (the fighter's name over a plate with its kill points) and edge arrow,
// and the IndicatorEdges that keeps the edge markers apart and below the HUD.
struct IndicatorLayer {
    static constexpr int kSortingOrder = -10;  // under the forms and popups

    static std::vector<Ref<Indicator>> Build(Transform* parent, size_t count);
};
