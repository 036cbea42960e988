#include "platform/physics/BroadphaseGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps far-away or unbounded boxes from overflowing the cell index.
constexpr float kCellLimit = 1 << 20;

void Erase(std::vector<int>& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

BroadphaseGrid::BroadphaseGrid(float cellSize, int maxCells)
    : inverseCell_(1.0f / cellSize), maxCells_(maxCells) {}

int BroadphaseGrid::Cell(float v) const {
    float c = std::floor(v * inverseCell_);
    if (!(c > -kCellLimit)) c = -kCellLimit;
    if (!(c < kCellLimit)) c = kCellLimit;
    return static_cast<int>(c);
}

BroadphaseGrid::Range BroadphaseGrid::RangeOf(const Aabb& box) const {
    Range r{Cell(box.min.x), Cell(box.min.z), Cell(box.max.x), Cell(box.max.z), false};
    int64_t cells = int64_t(r.x1 - r.x0 + 1) * int64_t(r.z1 - r.z0 + 1);
    r.oversized = cells > maxCells_;
    return r;
}

void BroadphaseGrid::Insert(int id, const Range& r) {
    if (r.oversized) {
        oversized_.push_back(id);
        return;
    }
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) cells_[Key(x, z)].push_back(id);
}

void BroadphaseGrid::Remove(int id, const Range& r) {
    if (r.oversized) {
        Erase(oversized_, id);
        return;
    }
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) {
            auto it = cells_.find(Key(x, z));
            if (it == cells_.end()) continue;
            Erase(it->second, id);
        }
}

void BroadphaseGrid::Clear() {
    cells_.clear();
    oversized_.clear();
}
