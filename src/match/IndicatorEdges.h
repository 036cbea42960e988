#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

class GameObject;
class LocationIndicator;
class RectTransform;

// What the edge markers of the indicator layer share: the HUD widgets at the
// top of the screen that they stay below (the HUD is drawn over every
// indicator, so a marker there would be lost), and the spreading of markers
// that crowd one edge, so that each stays readable. Lives on the layer;
// spreads once a frame, after the markers have placed themselves.
class IndicatorEdges : public Component {
  public:
    // The footprint of one marker along a top or bottom edge (x) and along a
    // side (y), in label units (pixels of a 960-high screen).
    Vector2 markerSize{48, 40};

    // The screen's HUD widgets that reach down from the top edge; nulls are skipped.
    void SetHud(std::initializer_list<GameObject*> widgets);
    // Pixels from the top edge down to the lowest shown HUD widget; 0 without one.
    float TopBand() const;

    void LateUpdate() override;

  private:
    struct Marker {
        LocationIndicator* place;
        float wanted;  // along its edge, pixels
    };
    // Markers start .. start + count - 1 of a sorted edge, side by side;
    // `sum` adds each one's wish less its offset from the first.
    struct Block {
        size_t start, count;
        float sum;
        // Where the first of them goes.
        float First(float lo, float hi, float gap) const;
    };
    // Moves the markers of one edge apart by at least `gap`, inside lo..hi,
    // as near their wanted places as that allows.
    void Spread(std::vector<Marker>& markers, float gap, float lo, float hi, bool horizontal);

    std::vector<Ref<RectTransform>> hud_;
    std::vector<Marker> edges_[4];
    std::vector<Block> blocks_;
};
