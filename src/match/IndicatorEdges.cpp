/*
 * Keeps markers that crowd one screen edge from covering each other. Each frame LateUpdate sorts
 * the shown markers into four lists by edge, and Spread shifts the markers of each list along that
 * edge alone. It needs places the LocationIndicators have already worked out, read through
 * edgePoint, and writes the result back with MoveMarker. The lists and blocks_ are scratch space,
 * refilled on use.
 */
#include "match/IndicatorEdges.h"

#include <algorithm>

#include "match/LocationIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"

namespace {
using Edge = LocationIndicator::Edge;

size_t EdgeSlot(Edge e) {
    // None has no slot, so callers must filter it out first, as LateUpdate does.
    return size_t(e) - 1;
}
}  // namespace

void IndicatorEdges::SetHud(std::initializer_list<GameObject*> widgets) {
    hud_.clear();
    for (GameObject* o : widgets)
        if (o)
            if (auto* rt = o->GetComponent<RectTransform>()) hud_.push_back(rt);
}

float IndicatorEdges::TopBand() const {
    // Starting at the full height makes the result 0 when no widget is shown; a widget reaching
    // down to y 880 on a 960-high screen gives 80.
    float lowest = float(Screen::height());
    for (const auto& ref : hud_) {
        const RectTransform* rt = ref.get();
        if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
        Vector2 c[4];
        rt->GetScreenCorners(c);
        lowest = std::min(lowest, std::min(c[0].y, c[1].y));
    }
    return std::max(0.0f, float(Screen::height()) - lowest);
}

void IndicatorEdges::LateUpdate() {
    // Headless runs that place no labels leave the markers where they are.
    if (const RenderSystem* render = RenderSystem::Current(); render && !render->placesLabels)
        return;
    for (auto& edge : edges_) edge.clear();
    const LocationIndicator* any = nullptr;
    Transform* layer = transform();
    for (int i = 0; i < layer->childCount(); ++i) {
        GameObject* root = layer->GetChild(i)->gameObject();
        if (!root->activeInHierarchy()) continue;
        auto* place = root->GetComponent<LocationIndicator>();
        if (!place || !place->enabled() || place->edge() == Edge::None) continue;
        const bool horizontal = place->edge() == Edge::Top || place->edge() == Edge::Bottom;
        Vector2 at = place->edgePoint();
        edges_[EdgeSlot(place->edge())].push_back({place, horizontal ? at.x : at.y});
        any = place;
    }
    if (!any) return;
    // Rate and bounds are read from one marker and applied to all.
    const float rate = any->rateResolution;
    const Rect bounds = any->EdgeBounds();
    // The sides own the corners; the top and bottom rows stop a marker short of them.
    const float gapX = markerSize.x * rate, gapY = markerSize.y * rate;
    Spread(edges_[EdgeSlot(Edge::Top)], gapX, bounds.xMin() + gapX, bounds.xMax() - gapX, true);
    Spread(edges_[EdgeSlot(Edge::Bottom)], gapX, bounds.xMin() + gapX, bounds.xMax() - gapX, true);
    Spread(edges_[EdgeSlot(Edge::Left)], gapY, bounds.yMin(), bounds.yMax(), false);
    Spread(edges_[EdgeSlot(Edge::Right)], gapY, bounds.yMin(), bounds.yMax(), false);
}

float IndicatorEdges::Block::First(float lo, float hi, float gap) const {
    float n = float(count);
    // The upper limit leaves room for the n - 1 markers after the first. The inner max keeps it
    // from dropping below lo, which std::clamp does not allow.
    return std::clamp(sum / n, lo, std::max(lo, hi - (n - 1) * gap));
}

void IndicatorEdges::Spread(std::vector<Marker>& markers, float gap, float lo, float hi,
                            bool horizontal) {
    if (markers.size() < 2) return;
    std::sort(markers.begin(), markers.end(),
              [](const Marker& a, const Marker& b) { return a.wanted < b.wanted; });
    hi = std::max(lo, hi);
    // More markers than the edge holds: they close up evenly.
    gap = std::min(gap, (hi - lo) / float(markers.size() - 1));
    // Blocks of touching markers, each as near its members' wishes as the
    // edge allows; a block that reaches into the next one takes it in.
    blocks_.clear();
    for (size_t i = 0; i < markers.size(); ++i) {
        blocks_.push_back({i, 1, markers[i].wanted});
        // A merged block may now reach the one before it, so the test repeats backwards.
        while (blocks_.size() > 1) {
            Block& prev = blocks_[blocks_.size() - 2];
            const Block& last = blocks_.back();
            // With a gap of 40, wishes of 100 and 110 overlap, since 100 + 40 exceeds 110. The
            // merged sum is 100 + 110 - 40 = 170, so the pair starts at 85 and the markers land on
            // 85 and 125, centred on the mean wish.
            if (prev.First(lo, hi, gap) + float(prev.count) * gap <= last.First(lo, hi, gap)) break;
            // The later wishes counted from the earlier block's first place.
            prev.sum += last.sum - float(last.count * prev.count) * gap;
            prev.count += last.count;
            blocks_.pop_back();
        }
    }
    for (const Block& block : blocks_) {
        float first = block.First(lo, hi, gap);
        for (size_t k = 0; k < block.count; ++k) {
            LocationIndicator* place = markers[block.start + k].place;
            Vector2 at = place->edgePoint();
            float along = first + float(k) * gap;
            place->MoveMarker(horizontal ? Vector2{along, at.y} : Vector2{at.x, along});
        }
    }
}
