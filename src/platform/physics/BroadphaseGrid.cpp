/*
 * Files ids under square ground cells, each holding a list that is searched while short and
 * indexed by a map once long. RangeOf turns bounds into a span of cells, which Insert and Remove
 * walk. The grid does not remember spans, so Remove needs the same Range that Insert was given.
 */
#include "platform/physics/BroadphaseGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps far-away or unbounded boxes from overflowing the cell index.
constexpr float kCellLimit = 1 << 20;
// Up to this many entries a cell is searched; past it, indexed.
constexpr size_t kSearched = 32;

}  // namespace

void BroadphaseGrid::Bucket::Add(int id) {
    ids.push_back(id);
    if (!where.empty()) {
        where[id] = uint32_t(ids.size() - 1);
    } else if (ids.size() > kSearched) {
        // An empty map means "search the list", so the index is filled with all ids at once.
        for (size_t i = 0; i < ids.size(); ++i) where[ids[i]] = uint32_t(i);
    }
}

void BroadphaseGrid::Bucket::Erase(int id) {
    size_t at;
    if (where.empty()) {
        auto it = std::find(ids.begin(), ids.end(), id);
        if (it == ids.end()) return;
        at = size_t(it - ids.begin());
    } else {
        auto it = where.find(id);
        if (it == where.end()) return;
        at = it->second;
        where.erase(it);
        // Skipped when the erased id is itself last, as this would put it back in the map.
        if (at + 1 != ids.size()) where[ids.back()] = uint32_t(at);
    }
    ids[at] = ids.back();
    ids.pop_back();
    // Dropping the index at 16, not 32, avoids rebuilding it whenever a cell hovers around the
    // limit.
    if (ids.size() <= kSearched / 2) where.clear();
}

BroadphaseGrid::BroadphaseGrid(float cellSize, int maxCells)
    : inverseCell_(1.0f / cellSize), maxCells_(maxCells) {}

int BroadphaseGrid::Cell(float v) const {
    float c = std::floor(v * inverseCell_);
    // Written as a negation so that NaN is caught too, before the cast to int.
    if (!(c > -kCellLimit)) c = -kCellLimit;
    if (!(c < kCellLimit)) c = kCellLimit;
    return static_cast<int>(c);
}

BroadphaseGrid::Range BroadphaseGrid::RangeOf(const Aabb& box) const {
    Range r{Cell(box.min.x), Cell(box.min.z), Cell(box.max.x), Cell(box.max.z), false};
    // Clamped spans can reach about two million cells a side, whose product needs 64 bits.
    int64_t cells = int64_t(r.x1 - r.x0 + 1) * int64_t(r.z1 - r.z0 + 1);
    r.oversized = cells > maxCells_;
    return r;
}

void BroadphaseGrid::Insert(int id, const Range& r) {
    if (r.oversized) {
        oversized_.Add(id);
        return;
    }
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x)
            cells_.try_emplace(Key(x, z), &pool_).first->second.Add(id);
}

void BroadphaseGrid::Remove(int id, const Range& r) {
    if (r.oversized) {
        oversized_.Erase(id);
        return;
    }
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) {
            auto it = cells_.find(Key(x, z));
            if (it == cells_.end()) continue;
            it->second.Erase(id);
        }
}

void BroadphaseGrid::Clear() {
    cells_.clear();
    oversized_.ids.clear();
    oversized_.where.clear();
}
